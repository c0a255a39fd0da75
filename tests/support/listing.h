#pragma once

#include <algorithm>
#include <vector>

#include "platform/file_system.h"

namespace dirloom::testing {

// The names a listing of `path` returns, sorted, so tests do not depend on the disk's order.
inline std::vector<Text> ListedNames(FileSystem& fs, const Text& path, uint32_t mask) {
  std::vector<Text> names;
  auto listing = fs.List(path, mask);
  while (auto entry = listing->Next()) names.push_back(entry->name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace dirloom::testing
