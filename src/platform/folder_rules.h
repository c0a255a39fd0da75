#pragma once

#include <cstddef>
#include <string>

#include "platform/name_rules.h"
#include "platform/text.h"

namespace dirloom {

// The limits of folder names and paths.
inline constexpr size_t kPosixNameMax = 255;   // bytes of UTF-8
inline constexpr size_t kPosixPathMax = 4096;  // bytes, the closing NUL included
inline constexpr size_t kWindowsNameMax = 255;
inline constexpr size_t kWindowsPathMax = 32767;  // units, in the form handed to the system
// Windows paths from this length on are handed to the system in their extended form
// ("\\?\C:\..."), which has no MAX_PATH limit; in the usual form, folder creation stops at
// MAX_PATH - 12.
inline constexpr size_t kExtendedPathFrom = 248;

// Texts no system can take as a path.
inline constexpr char kNulInPath[] = "the path holds a NUL character";
inline constexpr char kLoneSurrogateInPath[] =
    "the path holds half of a UTF-16 surrogate pair, which no file name here can hold";

// Why the system would refuse to create the folder `path` (a full native path), worked out
// before asking it; empty when it would try. The file system adapters ask this before they
// ask the system, and the dry run asks it instead, so the two give the same reasons.
std::string FolderRefusal(TextView path);
// The rules of each system, whichever one this is.
std::string PosixFolderRefusal(TextView path);
std::string WindowsFolderRefusal(TextView path);

// The system's own words for what the dry run works out without asking it.
std::string NoSuchFolderWords();  // a folder on the way is missing
std::string NotAFolderWords();    // a file stands where a folder on the way should be
std::string AlreadyExistsWords();

#ifdef _WIN32
// The system's upper case of a unit, as it compares names.
char16_t SystemUpperCase(char16_t c);
#endif

// Two names are the same folder when their units have the same keys: on Windows letters
// compare regardless of case, elsewhere every unit is its own key.
inline char16_t NameKey(char16_t c) {
#ifdef _WIN32
  if (c < 0x80) return AsciiUpper(c);
  return SystemUpperCase(c);
#else
  return c;
#endif
}

}  // namespace dirloom
