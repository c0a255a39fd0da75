#pragma once

#include <functional>
#include <unordered_set>

#include "platform/file_system.h"

namespace dirloom {

// Answers like the real file system, but creating a folder only notes it: later queries
// see the noted folders as existing, so a run works out exactly what it would create.
class DryRunFileSystem : public FileSystem {
 public:
  using Listener = std::function<void(const Text& folder)>;

  // `on_create` hears of each folder that would be created, in creation order.
  DryRunFileSystem(FileSystem& real, Listener on_create)
      : real_(real), on_create_(std::move(on_create)) {}

  std::optional<FileStat> Stat(const Text& path) override;
  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) override;
  CreateOutcome CreateFolder(const Text& path) override;
  std::string ReadBytes(const Text& path) override;

 private:
  FileSystem& real_;
  Listener on_create_;
  std::unordered_set<Text> noted_;
};

}  // namespace dirloom
