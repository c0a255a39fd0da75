#pragma once

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "create/creation_run.h"
#include "platform/text.h"

namespace dirloom {

// dirloom-cli --report json: what a command did, as one JSON document on standard output,
// for scripts and configuration tools. docs/report.md describes the document.

// A path as the report writes it: UTF-8 as it is, or, when it has no UTF-8 form (a name of
// bytes that are no UTF-8, a lone surrogate), escaped: every byte that is no part of UTF-8
// as \xHH and every backslash doubled, so that the bytes can be had back.
struct ReportPath {
  std::string text;
  bool escaped = false;
};
ReportPath ReportPathOf(std::string_view bytes);
// The bytes of a text are its UTF-8, a lone surrogate in the three bytes it would take.
ReportPath ReportPathOf(TextView text);

// What the program said on standard error about a file or folder.
struct ReportNote {
  Text subject;
  Text problem;
};

// The report of a creation run or a dry run. It is written in pieces, so that the folders
// made need not be kept: the head before the run, each folder made as it is heard of, the
// rest once the run is over.
class RunReport {
 public:
  // `arguments`: the FILEs as given, whose bytes name the files that are no UTF-8.
  RunReport(std::ostream& out, bool dry_run, bool list_created,
            const std::vector<std::string>& arguments);
  // A folder made, or in a dry run that would be; only with `list_created`.
  void Created(const Text& folder);
  void Finish(const CreationRunResult& result, const std::vector<ReportNote>& notes,
              int exit_status);

 private:
  ReportPath FileOf(const Text& file) const;

  std::ostream& out_;
  bool dry_run_;
  bool list_created_;
  bool first_ = true;
  std::map<Text, std::string> not_utf8_;  // file arguments by the text they were read as
};

// The report of --list-files, written as the files are found.
class ListFilesReport {
 public:
  explicit ListFilesReport(std::ostream& out);
  void File(const Text& file);
  void Finish(const std::vector<ReportNote>& notes, int exit_status);

 private:
  std::ostream& out_;
  bool first_ = true;
};

// The report of --capture, whose list went to `output`.
struct CaptureReport {
  Text folder;
  Text output;
  size_t folders = 0;  // in the list
  struct LeftOut {
    Text folder;
    std::string reason;
    bool contents_only;  // the folder is in the list, what it holds is not
  };
  std::vector<LeftOut> left_out;
};
void WriteCaptureReport(std::ostream& out, const CaptureReport& report, int exit_status);

}  // namespace dirloom
