#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

inline bool IsHidden(const std::filesystem::path& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
#else
  const std::string name = path.filename().string();
  return !name.empty() && name[0] == '.';
#endif
}

// What a level-by-level scan of `root_text` must give, worked out with the standard
// library: the root's files, then those of every folder one level down, and so on, each
// folder's names in the directory's own order. Hidden folders and links are not entered;
// names starting with "~" and names that `take` refuses are left out.
inline std::vector<Text> ExpectedScan(const Text& root_text,
                                      const std::function<bool(const std::string&)>& take) {
  namespace fs = std::filesystem;
  std::vector<Text> entries;
  std::vector<Text> level{root_text};
  while (!level.empty()) {
    std::vector<Text> next;
    for (const Text& folder : level) {
      for (const auto& item : fs::directory_iterator(fs::path(ToUtf8(folder)))) {
        const std::string name = item.path().filename().string();
        const Text path = folder + kNativeSeparator + FromUtf8(name);
        if (fs::is_directory(item.symlink_status())) {
          if (!IsHidden(item.path())) next.push_back(path);
        } else if (!fs::is_directory(item.status()) && name[0] != '~' && take(name)) {
          entries.push_back(path);
        }
      }
    }
    level = std::move(next);
  }
  return entries;
}

}  // namespace dirloom::testing
