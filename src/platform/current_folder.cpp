#include "platform/native_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#include <string>
#endif

namespace dirloom {

#ifdef _WIN32
namespace {

// What a Win32 call that fills a buffer gives, growing the buffer as the call asks.
template <typename Call>
Text Filled(Call call) {
  std::wstring buffer(MAX_PATH, L'\0');
  DWORD length = call(static_cast<DWORD>(buffer.size()), buffer.data());
  if (length >= buffer.size()) {  // too small: the length needed, counting the closing NUL
    buffer.resize(length);
    length = call(static_cast<DWORD>(buffer.size()), buffer.data());
  }
  if (length == 0 || length >= buffer.size()) return Text();
  return Text(reinterpret_cast<const char16_t*>(buffer.data()), length);
}

}  // namespace

Text CurrentFolder() {
  return Filled([](DWORD size, wchar_t* buffer) { return GetCurrentDirectoryW(size, buffer); });
}

Text DriveCurrentFolder(char16_t letter) {
  const wchar_t drive[] = {static_cast<wchar_t>(letter), L':', L'\0'};
  Text folder = Filled([&drive](DWORD size, wchar_t* buffer) {
    return GetFullPathNameW(drive, size, buffer, nullptr);
  });
  if (folder.empty()) folder = Text{letter, u':', u'\\'};
  return folder;
}
#else
Text CurrentFolder() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return Text();
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return FromUtf8(buffer);
}
#endif

}  // namespace dirloom
