#pragma once

#include <functional>

#include "create/noted_folders.h"
#include "platform/file_system.h"

namespace dirloom {

// Answers like the real file system, but creating a folder only notes it: later queries
// see the noted folders as existing, so a run works out exactly what it would create. A
// creation is worked out by the system's own rules (the same refusals as the real file
// system, its name comparison, a missing parent or a file in the way), with its words.
class DryRunFileSystem : public FileSystem {
 public:
  using Listener = std::function<void(const Text& folder)>;

  // `on_create` hears of each folder that would be created, in creation order.
  DryRunFileSystem(FileSystem& real, Listener on_create);

  std::optional<FileStat> Stat(const Text& path) override;
  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) override;
  CreateOutcome CreateFolder(const Text& path) override;
  std::string ReadBytes(const Text& path) override;

 private:
  FileSystem& real_;
  Listener on_create_;
  NotedFolders noted_;
  Text parent_;  // a buffer used again for every creation
  const std::string no_such_folder_;
  const std::string not_a_folder_;
  const std::string already_exists_;
};

}  // namespace dirloom
