#pragma once

#include "platform/file_system.h"

namespace dirloom {

// The file system of Windows, through the wide (UTF-16) Win32 API. Attributes, patterns and
// error kinds are the system's own; failures carry the system's message.
class WindowsFileSystem : public FileSystem {
 public:
  std::optional<FileStat> Stat(const Text& path) override;
  std::string StatError(const Text& path) override;
  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) override;
  CreateOutcome CreateFolder(const Text& path) override;
  std::string ReadBytes(const Text& path) override;
};

}  // namespace dirloom
