#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/native_path.h"

namespace dirloom::testing {

// An in-memory file system whose every call first waits a while drawn from a seeded
// random source, so that the calls of several workers end in shuffled order. It holds
// folders and files, folders in which nothing may be made, a limit on path length, and
// refuses names holding "|". Safe to call from several threads at once.
class ShufflingFileSystem : public FileSystem {
 public:
  ShufflingFileSystem(unsigned seed, size_t max_path) : random_(seed), max_path_(max_path) {}

  void AddFolder(const Text& path) { folders_.insert(path); }
  void AddFile(const Text& path, std::string bytes) { files_[path] = std::move(bytes); }
  void Deny(const Text& folder) { denied_.insert(folder); }
  const std::set<Text>& folders() const { return folders_; }

  std::optional<FileStat> Stat(const Text& path) override {
    Wait();
    std::lock_guard<std::mutex> lock(mutex_);
    if (folders_.count(Trimmed(path)) != 0) return FileStat{kAttrDirectory, 0};
    const auto file = files_.find(path);
    if (file != files_.end())
      return FileStat{kAttrArchive, static_cast<int64_t>(file->second.size())};
    return std::nullopt;
  }
  std::unique_ptr<DirectoryListing> List(const Text&, uint32_t) override {
    throw Failure(u"not listed here");
  }
  CreateOutcome CreateFolder(const Text& path) override {
    Wait();
    std::lock_guard<std::mutex> lock(mutex_);
    const Text parent = path.substr(0, path.rfind(kNativeSeparator));
    if (path.size() > max_path_) return {CreateStatus::kFailed, "File name too long"};
    if (path.find(u'|', parent.size()) != Text::npos) {
      return {CreateStatus::kFailed, "Invalid argument"};
    }
    if (folders_.count(path) != 0 || files_.count(path) != 0) {
      return {CreateStatus::kAlreadyExists, "File exists"};
    }
    if (files_.count(parent) != 0) return {CreateStatus::kPathNotFound, "Not a directory"};
    if (folders_.count(Trimmed(parent)) == 0) {
      return {CreateStatus::kPathNotFound, "No such file or directory"};
    }
    if (denied_.count(parent) != 0) return {CreateStatus::kFailed, "Permission denied"};
    folders_.insert(path);
    return {CreateStatus::kCreated, {}};
  }
  std::string ReadBytes(const Text& path) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto file = files_.find(path);
    if (file == files_.end()) throw Failure(u"Cannot open \"" + path + u"\"");
    return file->second;
  }

 private:
  // A root keeps its separator ("/", "C:\"); other folders are named without one.
  static Text Trimmed(const Text& path) {
    return path.size() > 3 && path.back() == kNativeSeparator ? path.substr(0, path.size() - 1)
                                                              : path;
  }
  void Wait() {
    int microseconds;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      microseconds = std::uniform_int_distribution<int>(0, 200)(random_);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
  }

  std::mutex mutex_;
  std::mt19937 random_;
  size_t max_path_;
  std::set<Text> folders_;
  std::map<Text, std::string> files_;
  std::set<Text> denied_;
};

}  // namespace dirloom::testing
