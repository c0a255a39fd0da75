#pragma once

#include <chrono>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace dirloom {

inline constexpr int kExitAllFolders = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitWrongFormat = 2;
inline constexpr int kExitUsage = 64;

// Where the program's messages go, as far as it needs to know.
struct CliConsole {
  bool error_is_terminal = false;  // a progress line may be shown there
  std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
  std::istream* input = nullptr;  // standard input, which the FILE "-" names; none when not set
};

// dirloom-cli [--dry-run] [--drive X=DIR]... [--ext EXT] [--list-files] [--expand] [--outline]
// FILE... A FILE that is a folder stands for the files of its tree; "-" is standard input.
// Returns the process's exit status.
int RunCli(const std::vector<std::string>& args, FileSystem& fs, std::ostream& out,
           std::ostream& err, const CliConsole& console = {});

}  // namespace dirloom
