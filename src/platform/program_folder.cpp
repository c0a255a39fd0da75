/*
 * Finds the folder holding the running executable, from the module file name on Windows and the
 * resolved /proc/self/exe elsewhere; "." when no path or no separator is found.
 */
#include "platform/native_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <climits>
#include <cstdlib>
#endif

namespace dirloom {

Text ProgramFolder() {
#ifdef _WIN32
  std::wstring buffer(32768, L'\0');
  const DWORD length =
      GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  Text path(reinterpret_cast<const char16_t*>(buffer.data()), length);
#else
  char* resolved = realpath("/proc/self/exe", nullptr);
  if (resolved == nullptr) return u".";
  Text path = FromUtf8(resolved);
  free(resolved);
#endif
  const size_t separator = path.find_last_of(u"\\/");
  if (separator == Text::npos) return u".";
  // Keep the closing separator of a root ("/" or "C:\").
  const bool root = separator == 0 || (separator == 2 && path[1] == u':');
  // Example: "/usr/bin/dirloom" gives "/usr/bin", "/dirloom" gives "/", and "C:\dirloom.exe" gives
  // "C:\".
  return path.substr(0, root ? separator + 1 : separator);
}

}  // namespace dirloom
