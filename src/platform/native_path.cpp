/*
 * Trims closing separators off a folder path, keeping a lone "/" and a drive root such as "C:\".
 */
#include "platform/native_path.h"

namespace dirloom {

Text TrimClosingSeparators(Text path) {
  const auto is_drive_root = [&path] { return path.size() == 3 && path[1] == u':'; };
  // Rechecked on each pass, so "C:\\" loses one separator and stops at "C:\".
  while (path.size() > 1 && (path.back() == u'/' || path.back() == kNativeSeparator) &&
         !is_drive_root()) {
    path.pop_back();
  }
  return path;
}

}  // namespace dirloom
