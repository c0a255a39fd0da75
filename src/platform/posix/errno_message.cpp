#include "platform/posix/errno_message.h"

#include <string.h>

namespace dirloom {
namespace {

// The GNU strerror_r returns its words, which may not be in the buffer; the POSIX one fills
// the buffer and returns 0.
[[maybe_unused]] const char* WordsOf(const char* result, const char* /*buffer*/) { return result; }
[[maybe_unused]] const char* WordsOf(int result, const char* buffer) {
  return result == 0 ? buffer : nullptr;
}

}  // namespace

std::string ErrnoMessage(int error) {
  char buffer[256] = "";
  const char* words = WordsOf(strerror_r(error, buffer, sizeof buffer), buffer);
  if (words == nullptr || *words == '\0') return "error " + std::to_string(error);
  return words;
}

Text ErrnoText(int error) { return FromUtf8(ErrnoMessage(error)); }

}  // namespace dirloom
