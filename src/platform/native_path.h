#pragma once

#include "platform/text.h"

namespace dirloom {

#ifdef _WIN32
inline constexpr char16_t kNativeSeparator = u'\\';
#else
inline constexpr char16_t kNativeSeparator = u'/';
#endif

// Whether the system takes `c` for a separator in its own paths: "\\" and "/" on Windows,
// "/" elsewhere.
inline bool IsNativeSeparator(char16_t c) {
#ifdef _WIN32
  return c == u'\\' || c == u'/';
#else
  return c == u'/';
#endif
}

// folder + separator + name, built in one allocation.
inline Text JoinNative(TextView folder, TextView name) {
  Text path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder).append(1, kNativeSeparator).append(name);
  return path;
}

// A folder named with closing separators ("lists/", as shell completion, dialogs and drags
// give it) is the same folder without them; a root keeps its own ("/", "C:\"). "/" counts as
// a separator everywhere.
Text TrimClosingSeparators(Text path);

// The folder that holds the running program (links resolved), without a closing separator
// except at a root.
Text ProgramFolder();

// The current folder of the process as a full native path; "" when it cannot be read.
Text CurrentFolder();
#ifdef _WIN32
// The current folder of drive `letter`, as the system keeps one per drive; the drive's
// root when it has none of its own.
Text DriveCurrentFolder(char16_t letter);
#endif

}  // namespace dirloom
