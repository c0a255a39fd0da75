#pragma once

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

// Splits a file's text into lines the way the creation run does (carriage returns dropped,
// line feeds end lines), checks the first line and, when it passes, appends every line that
// is not blank to `collected`, without one trailing separator. Nothing is appended when the
// check does not pass.
FirstLine CollectPaths(TextView file_text, std::vector<Text>* collected);

// The cleaning of the creation pass: "/" becomes "\", the characters ? < > ' and " go, and
// the spaces around the path are trimmed.
Text CleanPath(TextView collected_path);

}  // namespace dirloom
