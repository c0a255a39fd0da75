#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text.h"

namespace dirloom {

struct FolderFailure {
  Text path;  // the folder as the system names it; the list's text when it names none
  std::string reason;
  size_t position = 0;  // of the collected line it came from, across all listed files, from 0
};

// Most failed folders and unread list files a message box names one by one.
inline constexpr size_t kMaxListedFailures = 20;

struct ClosingMessageStyle {
  // A message box names at most kMaxListedFailures of each and shows a very long path or
  // reason by its two ends; a terminal gets every one whole, for scripts.
  bool whole = false;
};

// "Done.", followed by the folders that could not be created and then the list files that
// could not be read (and so gave no folders), when there are any.
Text DoneMessage(const std::vector<FolderFailure>& failures,
                 const std::vector<Text>& unread_files = {}, ClosingMessageStyle style = {});

// A text longer than a message box can lay out, shown by its two ends.
Text Shortened(Text text);

// A line of a list as a message quotes it: escaped, and by its two ends when long.
inline Text QuotedLine(TextView line) { return Shortened(Escaped(line)); }
// The same in double quotes, for a message in UTF-8.
std::string QuotedUtf8(TextView line);

}  // namespace dirloom
