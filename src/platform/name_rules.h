#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text.h"

namespace dirloom {

// The rules of names and paths that the readers of lists, the creation and the capture
// share, each defined once.

// A text's byte-order mark, which the readers look past.
inline constexpr char16_t kByteOrderMark = 0xFEFF;

// Both separate folder names in a list's paths, on every system.
// Written with | rather than ||: the loops over whole paths that ask it run as vector code.
inline bool IsSeparator(char16_t c) { return (c == u'\\') | (c == u'/'); }

// The characters the creation run removes from a list's paths.
inline constexpr char16_t kRemovedCharacters[] = u"?<>'\"";
inline bool IsRemovedCharacter(char16_t c) {
  return c == u'?' || c == u'<' || c == u'>' || c == u'\'' || c == u'"';
}
// Whether any is in `text`. One flag per character, each a separate reduction without an
// early exit: the compiler would fold a single test of the five into a scalar bit test.
inline bool HasRemovedCharacter(TextView text) {
  constexpr size_t kCount = sizeof(kRemovedCharacters) / sizeof(char16_t) - 1;
  uint16_t found[kCount] = {};
  for (const char16_t c : text) {
    for (size_t k = 0; k < kCount; ++k) {
      found[k] |= static_cast<uint16_t>(-(c == kRemovedCharacters[k]));
    }
  }
  uint16_t any = 0;
  for (const uint16_t f : found) any |= f;
  return any != 0;
}

// `text` as the creation run cleans a path: without the characters it removes and the
// spaces around.
Text CleanedPath(TextView text);

// Letters a to z in capitals; every other unit as it is.
inline char16_t AsciiUpper(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
}

// Whether Windows takes `name` for a device: the part before the first dot, less closing
// spaces, is CON, PRN, AUX, NUL, CONIN$, CONOUT$, or COM or LPT and one digit.
bool IsWindowsDeviceName(TextView name);

// Why Windows would not keep `name` as a folder's name, in words that follow the name
// ("holds ":", which Windows does not allow in names"); empty when it would.
std::string WindowsNameProblem(TextView name);

}  // namespace dirloom
