/*
 * Wraps another file system and passes each call to it unchanged. It notes every folder path it is
 * asked to create, in order, and counts Stat calls, so tests can check which creations were tried.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace dirloom::testing {

// Passes every call to the real file system and notes the folder-creation attempts.
class RecordingFileSystem : public FileSystem {
 public:
  explicit RecordingFileSystem(FileSystem& real) : real_(real) {}

  std::optional<FileStat> Stat(const Text& path) override {
    ++stats;
    return real_.Stat(path);
  }
  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) override {
    return real_.List(path, mask);
  }
  CreateOutcome CreateFolder(const Text& path) override {
    // The path is noted before the call is passed on, so a creation that fails or finds the folder
    // already there still counts as an attempt.
    attempts.push_back(path);
    return real_.CreateFolder(path);
  }
  std::string ReadBytes(const Text& path) override { return real_.ReadBytes(path); }

  std::vector<Text> attempts;
  int stats = 0;

 private:
  FileSystem& real_;
};

}  // namespace dirloom::testing
