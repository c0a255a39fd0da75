/*
 * Checks single path components against the naming rules Windows applies, and cleans a typed path.
 * WindowsNameProblem tests a name in a fixed order (length, characters, device names, the last
 * character). It returns the first problem it finds, worded to follow a phrase that names the
 * name. An empty result means no problem was found.
 */
#include "platform/name_rules.h"

namespace dirloom {
namespace {

constexpr size_t kWindowsNameMax = 255;

// `upper` must already be upper-case ASCII, because only `text` is converted.
bool EqualsAsciiUpper(TextView text, TextView upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != upper[i]) return false;
  }
  return true;
}

// Always gives four digits: 0x1F gives "U+001F".
std::string Hex4(char16_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) hex.push_back(kDigits[(c >> shift) & 0xF]);
  return hex;
}

}  // namespace

// Units that IsRemovedCharacter picks are dropped first; then spaces, but not tabs, are trimmed. "
// a b  " gives "a b", and all spaces gives empty.
Text CleanedPath(TextView text) {
  Text cleaned;
  for (const char16_t c : text) {
    if (!IsRemovedCharacter(c)) cleaned.push_back(c);
  }
  const size_t first = cleaned.find_first_not_of(u' ');
  if (first == Text::npos) return Text();
  cleaned.resize(cleaned.find_last_not_of(u' ') + 1);
  return cleaned.substr(first);
}

bool IsWindowsDeviceName(TextView name) {
  // The base is the text before the first dot, less trailing spaces, so "nul.tar.gz" and "con
  // .txt" both count as devices.
  TextView base = name.substr(0, name.find(u'.'));
  while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
  for (const TextView device : {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"}) {
    if (EqualsAsciiUpper(base, device)) return true;
  }
  // "com1.txt" has base "com1", four units with a COM prefix and a digit, so it is a device;
  // "COM10" has five units and is not.
  if (base.size() != 4) return false;
  if (!EqualsAsciiUpper(base.substr(0, 3), u"COM") &&
      !EqualsAsciiUpper(base.substr(0, 3), u"LPT")) {
    return false;
  }
  const char16_t digit = base[3];
  return (digit >= u'0' && digit <= u'9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}

std::string WindowsNameProblem(TextView name) {
  if (name.size() > kWindowsNameMax) return "is longer than the 255 characters Windows allows";
  for (const char16_t c : name) {
    if (c < 0x20) {
      return "holds the control character " + Hex4(c) + ", which Windows does not allow";
    }
    if (TextView(u"<>:\"|?*").find(c) != TextView::npos) {
      std::string what = "holds \"";
      // Every character in that set is ASCII, so one byte writes it.
      what.append(1, static_cast<char>(c)).append("\", which Windows does not allow in names");
      return what;
    }
  }
  if (IsWindowsDeviceName(name)) return "names a device on Windows";
  if (!name.empty() && (name.back() == u'.' || name.back() == u' ')) {
    return "ends with a dot or a space, which Windows does not keep";
  }
  return {};
}

}  // namespace dirloom
