#pragma once

#include "platform/file_system.h"

namespace dirloom {

// The file system of Linux and other POSIX systems. Names are UTF-8 on disk. A name that
// starts with "." is hidden; nothing is a system file.
class PosixFileSystem : public FileSystem {
 public:
  std::optional<FileStat> Stat(const Text& path) override;
  std::string StatError(const Text& path) override;
  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) override;
  CreateOutcome CreateFolder(const Text& path) override;
  std::string ReadBytes(const Text& path) override;
  // Relative to the held parent (mkdirat, openat), so a folder's path is looked up once.
  std::optional<FolderIdentity> IdentityOf(const HeldFolder& held) override;
  bool StillAt(const FolderIdentity& was, const Text& path) override;
  FolderLook LookIn(const HeldFolder* parent, const Text& name, const Text& path,
                    bool hold) override;
  CreateOutcome CreateIn(const HeldFolder* parent, const Text& name, const Text& path,
                         std::unique_ptr<HeldFolder>* held) override;
};

}  // namespace dirloom
