#pragma once

#include <vector>

#include "platform/file_system.h"

namespace dirloom::testing {

// The names a listing of `path` returns, in its order.
inline std::vector<Text> ListedNames(FileSystem& fs, const Text& path, uint32_t mask) {
  std::vector<Text> names;
  auto listing = fs.List(path, mask);
  while (auto entry = listing->Next()) names.push_back(entry->name);
  return names;
}

}  // namespace dirloom::testing
