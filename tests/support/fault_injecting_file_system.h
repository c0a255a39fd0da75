#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/native_path.h"

namespace dirloom::testing {

// Passes every call to the real file system, except for the faults a test sets up: those
// the real disk cannot be made to give on demand (a full disk, an I/O error, permission
// denied while running as root) and races, through hooks that run just before a call.
class FaultInjectingFileSystem : public FileSystem {
 public:
  explicit FaultInjectingFileSystem(FileSystem& real) : real_(real) {}

  // Creating `path` or any folder below it fails with `status` and the OS's `reason`.
  void FailCreateUnder(Text path, CreateStatus status, std::string reason) {
    create_faults_.push_back({std::move(path), {status, std::move(reason)}});
  }
  // The disk fills up once `count` more folders have been created.
  void FillDiskAfter(int count) { room_ = count; }
  // Reading `path` fails with `reason`, as an I/O error would.
  void FailRead(Text path, Text reason) { read_faults_.push_back({std::move(path), reason}); }

  std::optional<FileStat> Stat(const Text& path) override { return real_.Stat(path); }
  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) override {
    return real_.List(path, mask);
  }

  CreateOutcome CreateFolder(const Text& path) override {
    attempts.push_back(path);
    if (before_create) before_create(path);
    for (const auto& [folder, outcome] : create_faults_) {
      if (IsAtOrUnder(path, folder)) return outcome;
    }
    if (room_ == 0) return {CreateStatus::kFailed, "No space left on device"};
    const CreateOutcome outcome = real_.CreateFolder(path);
    if (outcome.status == CreateStatus::kCreated && room_ > 0) --room_;
    return outcome;
  }

  std::string ReadBytes(const Text& path) override {
    if (before_read) before_read(path);
    for (const auto& [file, reason] : read_faults_) {
      if (file == path) throw Failure(u"Cannot read \"" + path + u"\": " + reason);
    }
    return real_.ReadBytes(path);
  }

  // Run just before the call they are named after, with its path.
  std::function<void(const Text&)> before_create;
  std::function<void(const Text&)> before_read;
  std::vector<Text> attempts;

 private:
  static bool IsAtOrUnder(const Text& path, const Text& folder) {
    return path.compare(0, folder.size(), folder) == 0 &&
           (path.size() == folder.size() || path[folder.size()] == kNativeSeparator);
  }

  struct CreateFault {
    Text folder;
    CreateOutcome outcome;
  };
  struct ReadFault {
    Text file;
    Text reason;
  };

  FileSystem& real_;
  std::vector<CreateFault> create_faults_;
  std::vector<ReadFault> read_faults_;
  int room_ = -1;  // folders that still fit; -1 for no limit
};

}  // namespace dirloom::testing
