#include "create/dry_run_file_system.h"

namespace dirloom {
namespace {

bool IsNativeSeparator(char16_t c) {
#ifdef _WIN32
  return c == u'\\' || c == u'/';
#else
  return c == u'/';
#endif
}

// The same folder written without closing separators, so "a/b/" and "a/b" are one key.
Text Key(const Text& path) {
  size_t end = path.size();
  while (end > 1 && IsNativeSeparator(path[end - 1])) --end;
  return path.substr(0, end);
}

}  // namespace

std::optional<FileStat> DryRunFileSystem::Stat(const Text& path) {
  if (noted_.count(Key(path))) return FileStat{kAttrDirectory, 0};
  return real_.Stat(path);
}

std::unique_ptr<DirectoryListing> DryRunFileSystem::List(const Text& path, uint32_t mask) {
  return real_.List(path, mask);
}

CreateOutcome DryRunFileSystem::CreateFolder(const Text& path) {
  const Text key = Key(path);
  if (key.empty()) return {CreateStatus::kPathNotFound, "No such file or directory"};
  if (Stat(key)) return {CreateStatus::kAlreadyExists, "File exists"};
  size_t separator = key.size();
  while (separator > 0 && !IsNativeSeparator(key[separator - 1])) --separator;
  if (separator > 0) {
    const Text parent = Key(key.substr(0, separator));
    const auto parent_stat = Stat(parent);
    if (!parent_stat || !(parent_stat->attributes & kAttrDirectory)) {
      return {CreateStatus::kPathNotFound, "No such file or directory"};
    }
  }
  noted_.insert(key);
  if (on_create_) on_create_(key);
  return {CreateStatus::kCreated, {}};
}

std::string DryRunFileSystem::ReadBytes(const Text& path) { return real_.ReadBytes(path); }

}  // namespace dirloom
