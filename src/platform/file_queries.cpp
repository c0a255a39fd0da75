#include "platform/file_queries.h"

#include <exception>

namespace dirloom {

bool FileExists(FileSystem& fs, const Text& path) { return fs.Stat(path).has_value(); }

bool IsFolder(FileSystem& fs, const Text& path) {
  const auto stat = fs.Stat(path);
  return stat && (stat->attributes & kAttrDirectory);
}

std::optional<Text> FirstOrdinaryFile(FileSystem& fs, const Text& pattern) {
  try {
    const auto listing = fs.List(pattern, 0);
    if (DirEntry* entry = listing->Next()) return std::move(entry->name);
  } catch (const std::exception&) {
    // A folder that cannot be listed holds nothing we could use.
  }
  return std::nullopt;
}

}  // namespace dirloom
