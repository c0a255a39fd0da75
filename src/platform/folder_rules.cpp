#include "platform/folder_rules.h"

#include <cstdint>

#include "platform/file_system.h"
#include "platform/name_rules.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows/system_message.h"
#else
#include <cerrno>

#include "platform/posix/errno_message.h"
#endif

namespace dirloom {
namespace {

// "the name "NAME" " and then `what`. Appended piece by piece: building "literal + text"
// temporaries trips a false overlap warning of g++ 12 in optimised builds.
std::string AboutName(TextView name, std::string_view what) {
  std::string text = "the name \"";
  text.append(ToUtf8(Escaped(name))).append("\" ").append(what);
  return text;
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
  const bool unc = path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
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
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const TextView name = path.substr(start, end - start);
    // The system resolves "." and ".." itself.
    if (!name.empty() && name != u"." && name != u"..") {
      const std::string problem = WindowsNameProblem(name);
      if (!problem.empty()) return AboutName(name, problem);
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
