#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native_path.h"
#include "platform/text.h"
#include "support/temp_dir.h"

namespace dirloom::testing {

// The native text of `relative` (written with "/") inside `dir`.
inline Text NativeIn(const TempDir& dir, std::string_view relative) {
  Text text = dir.Native();
  if (relative.empty()) return text;
  text.push_back(kNativeSeparator);
  for (const char16_t c : FromUtf8(relative)) text.push_back(c == u'/' ? kNativeSeparator : c);
  return text;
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
          if (name[0] != '.') next.push_back(path);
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
