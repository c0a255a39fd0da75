#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

// What dirloom-cli --capture was asked to do.
struct CaptureOptions {
  std::optional<Text> folder;  // --capture DIR
  std::optional<Text> root;    // --as ROOT: what stands for DIR in the list
  std::optional<Text> output;  // --output FILE; standard output without it
  bool utf16 = false;          // --utf16
  bool hidden = false;         // --all: enter hidden and system folders too
  bool force = false;          // --force: replace an existing FILE
  bool outline = false;        // --outline: an indented outline instead of full paths
  bool columns = false;        // --columns: a table, a row a folder that holds none
  char16_t separator = u',';   // --separator: between a table's cells
  bool report = false;         // --report json: a JSON report on standard output
};

// Writes the folder list of DIR's tree, naming on `err` every folder left out and why.
// Returns the exit status: 0 every folder is in the list; 1 some folders or what they hold
// are not, or the list could not be written; 64 nothing was done (DIR is not a folder, the
// list could not name it, FILE exists and --force was not given).
int RunCapture(const CaptureOptions& options, FileSystem& fs, std::ostream& out, std::ostream& err);

// True when the arguments ask for a capture, whose list must reach standard output byte
// for byte.
bool IsCapture(const std::vector<std::string>& args);

}  // namespace dirloom
