#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/native_path.h"

namespace dirloom::testing {

// An in-memory file system that holds folders as the POSIX one does: a look or a creation
// asked for a hold hands one back, and a call given a parent's hold must name a folder in
// it. It counts the holds alive and their peak, and the threads that called it. Each look
// or creation can wait a set time first, as on a share; and from a set call on, a thread
// that has been the only caller waits for another (a few seconds at most) before going on,
// so that a test of added workers does not hang on the scheduler. Safe from any thread.
class HoldingFileSystem : public FileSystem {
 public:
  explicit HoldingFileSystem(std::chrono::microseconds delay = {}, int await_company_from = 0)
      : delay_(delay), await_from_(await_company_from) {}

  void AddFolder(const Text& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    folders_.insert(path);
  }
  size_t folders() {
    std::lock_guard<std::mutex> lock(mutex_);
    return folders_.size();
  }
  int live() const { return live_; }  // holds not yet let go
  int peak() const { return peak_; }
  int misdirected() const { return misdirected_; }  // calls given a hold not on their way
  size_t callers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return callers_.size();
  }

  std::optional<FileStat> Stat(const Text& path) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (folders_.count(path) == 0) return std::nullopt;
    return FileStat{kAttrDirectory, 0};
  }
  std::unique_ptr<DirectoryListing> List(const Text&, uint32_t) override {
    throw Failure(u"not listed here");
  }
  CreateOutcome CreateFolder(const Text& path) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (folders_.count(path) != 0) return {CreateStatus::kAlreadyExists, "File exists"};
    if (folders_.count(path.substr(0, path.rfind(kNativeSeparator))) == 0) {
      return {CreateStatus::kPathNotFound, "No such file or directory"};
    }
    folders_.insert(path);
    return {};
  }
  std::string ReadBytes(const Text& path) override {
    throw Failure(u"Cannot open \"" + path + u"\"");
  }

  FolderLook LookIn(const HeldFolder* parent, const Text& name, const Text& path,
                    bool hold) override {
    Call(parent, name, path);
    if (!Stat(path)) return {};
    return {FolderLook::Kind::kFolder, hold ? std::make_unique<Hold>(*this, path) : nullptr, {}};
  }
  CreateOutcome CreateIn(const HeldFolder* parent, const Text& name, const Text& path,
                         std::unique_ptr<HeldFolder>* held) override {
    Call(parent, name, path);
    CreateOutcome made = CreateFolder(path);
    if (made.status == CreateStatus::kCreated && held) *held = std::make_unique<Hold>(*this, path);
    return made;
  }

 private:
  class Hold : public HeldFolder {
   public:
    Hold(HoldingFileSystem& fs, Text path) : fs_(fs), path(std::move(path)) {
      const int now = ++fs_.live_;
      for (int peak = fs_.peak_; now > peak && !fs_.peak_.compare_exchange_weak(peak, now);) {
      }
    }
    ~Hold() override { --fs_.live_; }
    HoldingFileSystem& fs_;
    const Text path;
  };

  void Call(const HeldFolder* parent, const Text& name, const Text& path) {
    if (parent != nullptr &&
        static_cast<const Hold*>(parent)->path + kNativeSeparator + name != path) {
      ++misdirected_;
    }
    // Waited out on the clock: a sleep may be cut to whole milliseconds, or to none.
    for (const auto until = std::chrono::steady_clock::now() + delay_;
         std::chrono::steady_clock::now() < until;) {
      std::this_thread::yield();
    }
    std::unique_lock<std::mutex> lock(mutex_);
    callers_.insert(std::this_thread::get_id());
    if (callers_.size() > 1) {
      company_.notify_all();
    } else if (await_from_ > 0 && ++calls_ >= await_from_) {
      if (!company_.wait_for(lock, std::chrono::seconds(5), [&] { return callers_.size() > 1; })) {
        await_from_ = 0;  // no other comes: the test fails without waiting at every call
      }
    }
  }

  const std::chrono::microseconds delay_;
  std::atomic<int> live_{0};
  std::atomic<int> peak_{0};
  std::atomic<int> misdirected_{0};
  std::mutex mutex_;
  std::condition_variable company_;
  std::set<Text> folders_;
  std::set<std::thread::id> callers_;
  int await_from_;
  int calls_ = 0;
};

}  // namespace dirloom::testing
