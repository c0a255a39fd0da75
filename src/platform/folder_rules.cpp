#include "platform/folder_rules.h"

#include <cstdint>

#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/system_message.h"
#else
#include <cerrno>

#include "platform/posix/errno_message.h"
#endif

namespace dirloom {
namespace {

bool IsAnySeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
char16_t AsciiUpper(char16_t c) {
  return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
}

bool EqualsAsciiUpper(TextView text, std::u16string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != upper[i]) return false;
  }
  return true;
}

// True when Windows takes the name for a device: the part before the first dot, less
// closing spaces, is CON, PRN, AUX, NUL, CONIN$, CONOUT$, or COM or LPT and one digit.
bool IsDeviceName(TextView name) {
  TextView base = name.substr(0, name.find(u'.'));
  while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
  for (const std::u16string_view device : {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"}) {
    if (EqualsAsciiUpper(base, device)) return true;
  }
  if (base.size() != 4) return false;
  if (!EqualsAsciiUpper(base.substr(0, 3), u"COM") &&
      !EqualsAsciiUpper(base.substr(0, 3), u"LPT")) {
    return false;
  }
  const char16_t digit = base[3];
  return (digit >= u'0' && digit <= u'9') || digit == 0xB9 || digit == 0xB2 || digit == 0xB3;
}

// "the name "NAME" " and then `what`. Appended piece by piece: building "literal + text"
// temporaries trips a false overlap warning of g++ 12 in optimised builds.
std::string AboutName(TextView name, std::string_view what) {
  std::string text = "the name \"";
  text.append(ToUtf8(name)).append("\" ").append(what);
  return text;
}

std::string WindowsNameRefusal(TextView name) {
  if (name.size() > kWindowsNameMax) {
    return "a folder name is longer than the 255 characters Windows allows";
  }
  for (const char16_t c : name) {
    if (c < 0x20) return "a folder name holds a control character, which Windows does not allow";
    if (TextView(u"<>:\"|?*").find(c) != TextView::npos) {
      std::string what = "holds \"";
      what.append(1, static_cast<char>(c)).append("\", which Windows does not allow in names");
      return AboutName(name, what);
    }
  }
  if (IsDeviceName(name)) return AboutName(name, "names a device on Windows");
  if (name.back() == u'.' || name.back() == u' ') {
    return AboutName(name, "ends with a dot or a space, which Windows does not keep");
  }
  return {};
}

}  // namespace

std::string FolderRefusal(TextView path) {
#ifdef _WIN32
  return WindowsFolderRefusal(path);
#else
  return PosixFolderRefusal(path);
#endif
}

std::string PosixFolderRefusal(TextView path) {
  static const char kTooLong[] = "File name too long";
  // Most paths are ASCII and shorter than a name may be: one pass without an early exit,
  // ORing all-bits masks (which the compiler turns into vector code), says so.
  uint16_t unusual = 0;
  for (const char16_t c : path) {
    unusual |= static_cast<uint16_t>(-static_cast<int>((c == u'\0') | (c >= 0x80)));
  }
  if (unusual == 0 && path.size() <= kPosixNameMax) return {};
  size_t path_bytes = 0;
  size_t name_bytes = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const char16_t c = path[i];
    size_t bytes = 1;
    if (c == u'\0') return kNulInPath;
    if (c == u'/') {
      name_bytes = 0;
    } else if (c >= 0x80) {
      if (IsHighSurrogate(c) && i + 1 < path.size() && IsLowSurrogate(path[i + 1])) {
        bytes = 4;  // a pair is one character
        ++i;
      } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
        return kLoneSurrogateInPath;
      } else {
        bytes = c < 0x800 ? 2 : 3;
      }
    }
    if (c != u'/') name_bytes += bytes;
    path_bytes += bytes;
    if (name_bytes > kPosixNameMax) return kTooLong;
  }
  if (path_bytes >= kPosixPathMax) return kTooLong;
  return {};
}

std::string WindowsFolderRefusal(TextView path) {
  if (HasNul(path)) return kNulInPath;
  const bool unc = path.size() >= 2 && IsAnySeparator(path[0]) && IsAnySeparator(path[1]);
  size_t handed = path.size();
  if (handed >= kExtendedPathFrom) handed += unc ? 6 : 4;  // "\\?\UNC\" or "\\?\" in front
  if (handed > kWindowsPathMax) {
    return "the path is longer than the 32,767 characters Windows allows";
  }
  const bool drive = path.size() >= 2 && path[1] == u':' && AsciiUpper(path[0]) >= u'A' &&
                     AsciiUpper(path[0]) <= u'Z';
  size_t start = drive ? 2 : 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsAnySeparator(path[end])) ++end;
    const TextView name = path.substr(start, end - start);
    // The system resolves "." and ".." itself.
    if (!name.empty() && name != u"." && name != u"..") {
      std::string refusal = WindowsNameRefusal(name);
      if (!refusal.empty()) return refusal;
    }
    start = end + 1;
  }
  return {};
}

#ifdef _WIN32
std::string NoSuchFolderWords() { return SystemMessageUtf8(ERROR_PATH_NOT_FOUND); }
std::string NotAFolderWords() { return SystemMessageUtf8(ERROR_PATH_NOT_FOUND); }
std::string AlreadyExistsWords() { return kFileInTheWay; }

char16_t SystemUpperCase(char16_t c) {
  // A pointer whose high part is zero stands for one character, converted in place.
  return static_cast<char16_t>(
      reinterpret_cast<ULONG_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(c)))));
}
#else
std::string NoSuchFolderWords() { return ErrnoMessage(ENOENT); }
std::string NotAFolderWords() { return ErrnoMessage(ENOTDIR); }
std::string AlreadyExistsWords() { return kFileInTheWay; }
#endif

}  // namespace dirloom
