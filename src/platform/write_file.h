#pragma once

#include <string_view>

#include "platform/text.h"

namespace dirloom {

enum class WriteOutcome {
  kWritten,
  kExists,  // a file of that name is there and was not to be replaced: nothing was written
};

// Writes `bytes` as the file `path`. They go into a new file beside it first, which takes
// the path only once every byte is on disk, so an interrupted write never leaves half a
// file where a good one stood. An existing file is replaced only when `replace` holds.
// Raises Failure, leaving the path as it was, when the file cannot be written.
WriteOutcome WriteFileSafely(const Text& path, std::string_view bytes, bool replace);

}  // namespace dirloom
