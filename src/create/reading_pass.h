#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/text.h"

namespace dirloom {

enum class FirstLine {
  kPasses,
  kFails,    // the file is not a folder list: the run stops with the format guidance
  kMissing,  // the text has no first line at all (the file was not found)
};

// The first-line check: a character that is not a decimal digit, then ":" (a drive). On
// POSIX a line that starts with exactly one "/" passes too. A leading byte-order mark is
// looked past.
bool FirstLinePasses(TextView line);
// The check of a folder list's first line, on the line as the run will clean it: the
// characters the run removes gone and the ends trimmed, so that a quoted full path passes.
bool ListFirstLinePasses(TextView line);

// A line of a list ends at a line feed, a carriage return and a line feed, or a carriage
// return alone (as classic Mac files end lines): no line holds either. The lines of `text`
// by that rule, as views into it.
std::vector<TextView> SplitListLines(TextView text);
// A line that names no folder: empty, or spaces alone.
inline bool IsBlankLine(TextView line) { return line.find_first_not_of(u' ') == TextView::npos; }

// Splits a file's text into lines the way the creation run does (as SplitListLines), checks the
// first line and, when it passes, appends every line that is not blank to `collected`, without one
// trailing separator. Nothing is appended when the check does not pass.
FirstLine CollectPaths(TextView file_text, std::vector<Text>* collected);

// The collected paths of a run, kept compact so that lists of millions of lines fit in
// little more memory than their text: each file's text is held once and its paths are
// places in it, eight bytes a line, with no string of its own per line.
class PathList {
 public:
  size_t size() const { return lines_.size(); }
  TextView operator[](size_t index) const {
    // The last base that starts at or before the line; there is one per file, or a few for
    // a text of more than 4G units.
    const auto base = std::upper_bound(bases_.begin(), bases_.end(), index,
                                       [](size_t i, const Base& b) { return i < b.first_line; }) -
                      1;
    return TextView(base->text + lines_[index].start, lines_[index].length);
  }

 private:
  friend FirstLine CollectPaths(Text file_text, PathList* collected, Text* refused_line,
                                std::vector<uint32_t>* line_numbers);
  struct Line {
    uint32_t start;  // from its base
    uint32_t length;
  };
  struct Base {
    size_t first_line;
    const char16_t* text;
  };
  std::deque<Text> texts_;  // adding a text never moves the ones already held
  std::vector<Base> bases_;
  std::vector<Line> lines_;
};

// The same, collecting into `collected` without copying each line: the text is taken
// over and its lines are places in it. When the check does not pass, the first line
// (without its byte-order mark) goes to `refused_line`, if given. With `line_numbers`, the
// line of the file (from 1) that each collected path is on is appended to it.
FirstLine CollectPaths(Text file_text, PathList* collected, Text* refused_line = nullptr,
                       std::vector<uint32_t>* line_numbers = nullptr);

// The cleaning of the creation pass: "/" becomes "\", the characters ? < > ' and " go, and
// the spaces around the path are trimmed.
Text CleanPath(TextView collected_path);
// The same into `path`, which keeps its room from one line to the next.
void CleanPath(TextView collected_path, Text* path);

}  // namespace dirloom
