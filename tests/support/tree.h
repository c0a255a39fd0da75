#pragma once

#include <filesystem>
#include <string_view>

#include "platform/native_path.h"
#include "platform/text.h"
#include "support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace dirloom::testing {

// The native text of `relative` (written with "/") inside `dir`.
inline Text NativeIn(const TempDir& dir, std::string_view relative) {
  Text text = dir.Native();
  if (relative.empty()) return text;
  text.push_back(kNativeSeparator);
  for (const char16_t c : FromUtf8(relative)) text.push_back(c == u'/' ? kNativeSeparator : c);
  return text;
}

// Hides a file or folder. Elsewhere than on Windows a name that starts with "." is hidden
// already, so tests give hidden items such names on every platform.
inline void Hide(const std::filesystem::path& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(path.c_str());
  SetFileAttributesW(path.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
#else
  (void)path;
#endif
}

}  // namespace dirloom::testing
