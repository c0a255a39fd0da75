// The calls each folder of a run costs, and what a run makes of awkward lines, on the real
// disk through a file system that counts the calls.
#include "create/plan_executor.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

#include "platform/folder_rules.h"
#include "support/creation_fixture.h"
#include "support/holding_file_system.h"
#include "support/recording_file_system.h"

namespace dirloom {
namespace {

namespace fs = std::filesystem;
using testing::HoldingFileSystem;
using testing::IsFolder;
using testing::RecordingFileSystem;

// Drive C: is a temporary folder, so the Windows-style examples run on the real disk.
class PlanExecutorTest : public testing::CreationFixture {
 protected:
  PlanExecutorTest() : recording_(native_) {}

  CreationRunResult RunLines(const std::string& lines) {
    recording_.attempts.clear();
    recording_.stats = 0;
    return Run({List("list.txt", lines)}, &recording_);
  }
  Text Host(std::string_view relative) const { return drive_.Native(relative); }
  FolderPlan Plan(const std::vector<std::string>& lines) const {
    FolderPlan plan;
    for (uint32_t i = 0; i < lines.size(); ++i) plan.Add(resolver_.Resolve(FromUtf8(lines[i])), i);
    plan.Seal();
    return plan;
  }

  RecordingFileSystem recording_;
};

struct Thrown {};

// The real disk, but the call numbered `throw_at` throws.
// Throws at its call `throw_at`, or when told to; every call after that is slow, so that
// workers that did not stop would still be calling long after.
struct ThrowingFileSystem : NativeFileSystem {
  FolderLook LookIn(const HeldFolder* parent, const Text& name, const Text& path,
                    bool hold) override {
    Call();
    return NativeFileSystem::LookIn(parent, name, path, hold);
  }
  CreateOutcome CreateIn(const HeldFolder* parent, const Text& name, const Text& path,
                         std::unique_ptr<HeldFolder>* held) override {
    Call();
    return NativeFileSystem::CreateIn(parent, name, path, held);
  }
  void Call() {
    if (thrown) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (++calls == throw_at) Throw();
  }
  void Throw() {
    calls_at_throw = calls.load();
    thrown = true;
    throw Thrown{};
  }
  std::atomic<int> calls{0};
  std::atomic<bool> thrown{false};
  std::atomic<int> calls_at_throw{0};
  int throw_at = 0;
};

TEST_F(PlanExecutorTest, EachFolderCostsTheFewestCalls) {
  struct Case {
    const char* what;
    std::string lines;
    std::vector<std::string> attempts;  // creations, in order
    int looks;                          // the drive's own look included
    std::vector<std::pair<std::string, std::string>> failures;
  };
  const Case cases[] = {
      {"a new chain: one look below the drive, no look under a folder just made",
       "C:\\a\\b\\c\nC:\\a\\b\\d\n",
       {"a", "a/b", "a/b/c", "a/b/d"},
       2,
       {}},
      {"a tree that is there: one look a folder, nothing made",
       "C:\\there\\x\nC:\\there\\y\n",
       {},
       4,
       {}},
      {"new below one that is there", "C:\\there\\new\\z\n", {"there/new", "there/new/z"}, 3, {}},
      {"a file where the folder should be",
       "C:\\file\nC:\\file\\sub\\deep\n",
       {},
       2,
       {{"file", AlreadyExistsWords()},
        {"file/sub/deep", "a file is in the way: " + ToUtf8(Host("file"))}}},
      {"the same folder named twice, parents first",
       "C:\\n\\m\nC:\\n\nC:\\n\\m\\\n",
       {"n", "n/m"},
       2,
       {}},
  };
  drive_.Write("file", "x");
  drive_.MakeFolder("there/x");
  drive_.MakeFolder("there/y");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = RunLines(c.lines);
    std::vector<Text> attempts;
    for (const std::string& folder : c.attempts) attempts.push_back(Host(folder));
    EXPECT_EQ(recording_.attempts, attempts);
    EXPECT_EQ(recording_.stats - 1, c.looks);  // one is the list file's
    ASSERT_EQ(result.failures.size(), c.failures.size());
    for (size_t i = 0; i < c.failures.size(); ++i) {
      EXPECT_EQ(result.failures[i].path, Host(c.failures[i].first));
      EXPECT_EQ(result.failures[i].reason, c.failures[i].second);
    }
  }
}

// One worker asked for makes folders in plan order; one by the run's choice goes depth
// first, a parent's children right after it.
TEST_F(PlanExecutorTest, OneWorkerTakesFoldersInItsOrder) {
  const FolderPlan plan = Plan({"C:\\a\\x", "C:\\b", "C:\\a\\y"});
  for (const int jobs : {1, kAutoJobs}) {
    fs::remove_all(drive_.path());
    fs::create_directory(drive_.path());
    recording_.attempts.clear();
    EXPECT_TRUE(ExecutePlan(plan, recording_, {jobs, {}, {}}).empty());
    const bool in_order = jobs == 1;
    EXPECT_EQ(recording_.attempts,
              (std::vector<Text>{Host("a"), Host("a/x"), Host(in_order ? "b" : "a/y"),
                                 Host(in_order ? "a/y" : "b")}));
  }
}

// Whatever throws, a call of the file system in any worker or the progress callback, every
// worker stops and the caller gets the exception: nothing is left running, and nothing
// ends the process.
TEST_F(PlanExecutorTest, WhatThrowsStopsEveryWorkerAndReachesTheCaller) {
  std::vector<std::string> lines;
  for (int i = 0; i < 400; ++i) {
    lines.push_back("C:\\p" + std::to_string(i / 20) + "\\c" + std::to_string(i % 20));
  }
  const FolderPlan plan = Plan(lines);
  for (const int jobs : {1, 4}) {
    for (const bool in_progress : {false, true}) {  // else in a call of the file system
      SCOPED_TRACE(::testing::Message() << jobs << " workers, in progress: " << in_progress);
      ThrowingFileSystem throwing;
      throwing.throw_at = in_progress ? 0 : 50;
      // Told on the calling thread, when it has made a folder: the first time past ten.
      const auto progress = [&](size_t done, size_t) {
        if (in_progress && done >= 10 && !throwing.thrown) throwing.Throw();
      };
      const ExecuteOptions options{jobs, {}, progress};
      EXPECT_THROW(ExecutePlan(plan, throwing, options), Thrown);
      // The other workers end the folder they are on and stop: a few calls, where workers
      // going on would make hundreds.
      EXPECT_LT(throwing.calls - throwing.calls_at_throw, 50);
    }
  }
}

// A run holds at most 256 folders open at once, whatever the number of workers, and lets go
// of every one. A binary tree ten levels deep, listed level by level, has 512 folders with
// children on its last level but one: in plan order, one worker does them all before their
// children and fills the cap; several come near it, as their calls happen to end.
TEST_F(PlanExecutorTest, HoldsAreCappedAndAllLetGo) {
  std::vector<std::string> lines;
  for (std::vector<std::string> level{"C:"}; level[0].size() < 2 + 2 * 10;) {
    std::vector<std::string> next;
    for (const std::string& parent : level) {
      for (const char* name : {"\\0", "\\1"}) next.push_back(parent + name);
    }
    lines.insert(lines.end(), next.begin(), next.end());
    level = std::move(next);
  }
  const FolderPlan plan = Plan(lines);
  for (const int jobs : {1, 4}) {
    SCOPED_TRACE(::testing::Message() << jobs << " workers");
    HoldingFileSystem fs;
    fs.AddFolder(drive_.Native());
    int live_when_done = -1;  // at the last progress, all the workers are done
    const auto progress = [&](size_t, size_t) { live_when_done = fs.live(); };
    EXPECT_TRUE(ExecutePlan(plan, fs, {jobs, {}, progress}).empty());
    EXPECT_EQ(fs.folders(), lines.size() + 1);
    EXPECT_LE(fs.peak(), 256);
    if (jobs == 1) {
      EXPECT_EQ(fs.peak(), 256);
    }
    EXPECT_EQ(live_when_done, 0);
    EXPECT_EQ(fs.misdirected(), 0);
  }
}

// While the system's calls are slow, the automatic count adds workers.
TEST_F(PlanExecutorTest, SlowCallsAddWorkers) {
  std::vector<std::string> lines;
  for (int i = 0; i < 64; ++i) lines.push_back("C:\\f" + std::to_string(i));
  HoldingFileSystem fs(std::chrono::microseconds(400), 30);
  fs.AddFolder(drive_.Native());
  EXPECT_TRUE(ExecutePlan(Plan(lines), fs, {kAutoJobs, {}, {}}).empty());
  EXPECT_EQ(fs.folders(), lines.size() + 1);
  EXPECT_GT(fs.callers(), 1u);
}

#ifndef _WIN32
// Another program moves or replaces a folder while the run makes folders in it through a
// hold: every listed folder is at its listed place at the end all the same, or is named.
TEST_F(PlanExecutorTest, AFolderMovedMidRunIsMadeAgainWhereItIsListed) {
  // p0's folders are made through holds, and its last folder, a leaf, holds nothing that
  // could tell.
  std::vector<std::string> lines{"C:\\top\\p0"};
  for (int i = 0; i < 480; ++i) {
    lines.push_back((i < 120 ? "C:\\top\\p0" : "C:\\p" + std::to_string(i / 120)) + "\\c" +
                    std::to_string(i / 3 % 40) + "\\d" + std::to_string(i % 3));
  }
  lines.push_back("C:\\top\\p0\\leaf");
  const FolderPlan plan = Plan(lines);
  struct Case {
    const char* what;
    std::function<void(const fs::path& p0)> move;
    bool p0_named;                  // p0's folders cannot be made again: named, each of them
    const char16_t* at = u"p0/c0";  // the other program acts as the run makes this folder
  };
  const Case cases[] = {
      {"renamed", [](const fs::path& p0) { fs::rename(p0, p0.string() + ".moved"); }, false},
      {"moved elsewhere",
       [](const fs::path& p0) { fs::rename(p0, p0.parent_path() / ".." / "p1" / "p0"); }, false},
      {"removed and made again",
       [](const fs::path& p0) {
         fs::rename(p0, p0.string() + ".gone");
         fs::create_directory(p0);
       },
       false},
      {"its parent renamed",
       [](const fs::path& p0) { fs::rename(p0.parent_path(), p0.parent_path().string() + ".x"); },
       false},
      {"renamed once its folders were made",
       [](const fs::path& p0) { fs::rename(p0, p0.string() + ".moved"); }, false, u"p3/c39/d2"},
      {"replaced by a file",
       [](const fs::path& p0) {
         fs::rename(p0, p0.string() + ".moved");
         std::ofstream(p0) << "in the way";
       },
       true},
  };
  struct MovingFileSystem : NativeFileSystem {
    CreateOutcome CreateIn(const HeldFolder* parent, const Text& name, const Text& path,
                           std::unique_ptr<HeldFolder>* held) override {
      if (path.ends_with(at) && !moved.exchange(true)) move(p0);
      // top is not held, as a folder past the cap is not: only p0's check tells it went.
      return NativeFileSystem::CreateIn(parent, name, path, name == u"top" ? nullptr : held);
    }
    std::function<void(const fs::path&)> move;
    Text at;
    fs::path p0;
    std::atomic<bool> moved{false};
  };
  for (const Case& c : cases) {
    for (const int jobs : {1, 4}) {
      SCOPED_TRACE(::testing::Message() << c.what << ", " << jobs << " workers");
      fs::remove_all(drive_.path());
      fs::create_directories(drive_ / "p1");
      MovingFileSystem moving;
      moving.move = c.move;
      moving.at = c.at;
      moving.p0 = drive_ / "top" / "p0";
      const FolderFailures failures = ExecutePlan(plan, moving, {jobs, {}, {}});
      EXPECT_TRUE(moving.moved);
      size_t named = 0;
      for (size_t k = 0; k < lines.size(); ++k) {
        std::string line = lines[k];
        std::replace(line.begin(), line.end(), '\\', '/');
        if (c.p0_named && line.starts_with("C:/top/p0")) {
          ASSERT_LT(named, failures.size()) << line;
          EXPECT_EQ(failures[named].position, k);
          EXPECT_TRUE(failures[named++].reason.starts_with("moved or removed by another program"));
        } else {
          EXPECT_TRUE(IsFolder(drive_ / line.substr(3))) << line;
        }
      }
      EXPECT_EQ(failures.size(), named);
    }
  }
}

// The sanitizers' own checks need descriptors: a process kept short of them is no place
// for them.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define DIRLOOM_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DIRLOOM_SANITIZED
#endif
#ifndef DIRLOOM_SANITIZED
// Out of descriptors, the run holds fewer folders and goes on by path: nothing fails, and
// nothing reads as a file in the way.
TEST_F(PlanExecutorTest, NoDescriptorToBeHadIsNoFailure) {
  std::vector<std::string> lines;
  for (int i = 0; i < 300; ++i) {
    lines.push_back("C:\\p" + std::to_string(i / 30) + "\\c" + std::to_string(i % 30) + "\\d");
  }
  const FolderPlan plan = Plan(lines);
  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
  for (const bool existing : {false, true}) {
    for (const int jobs : {1, 4}) {
      SCOPED_TRACE(::testing::Message() << "existing: " << existing << ", " << jobs << " workers");
      if (!existing) fs::remove_all(drive_ / "p0"), fs::remove_all(drive_ / "p1");
      // The descriptors open now and a few more: most holds cannot be had.
      int open = 0;
      for (int fd = 0; fd < 1024; ++fd) open += fcntl(fd, F_GETFD) != -1;
      struct rlimit low = saved;
      low.rlim_cur = static_cast<rlim_t>(open + 2);
      ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
      const FolderFailures failures = ExecutePlan(plan, native_, {jobs, {}, {}});
      setrlimit(RLIMIT_NOFILE, &saved);
      EXPECT_TRUE(failures.empty()) << ToUtf8(failures[0].path) << ": " << failures[0].reason;
      EXPECT_TRUE(IsFolder(drive_ / "p9/c29/d"));
    }
  }
}
#endif  // DIRLOOM_SANITIZED
#endif

// Only the folders a line names, and their parents, are ever made: "." and ".." are
// resolved by the text before anything is looked at, and a closing separator names the
// same folder.
TEST_F(PlanExecutorTest, DotsAreResolvedBeforeAnythingIsMade) {
  resolver_.SetCurrentFolder(drive_.Native());
  struct Case {
    const char* line;
    std::vector<std::string> folders;  // everything in the drive afterwards
  };
  const Case cases[] = {
      {"C:\\T\\b\\a\\..", {"T", "T/b"}},
      {"C:\\T\\.\\c\\.\\", {"T", "T/c"}},
      {"C:\\x\\..\\..\\..\\y\\z", {"y", "y/z"}},  // never above the drive
      {"C:\\new\\x\\", {"new", "new/x"}},
      {"C:\\first\nr\\s\\..\\..\\q\\.", {"first", "q"}},  // relative: under the current folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    fs::remove_all(drive_.path());
    fs::create_directory(drive_.path());
    EXPECT_TRUE(RunLines(c.line).failures.empty());
    std::vector<std::string> folders;
    for (const auto& entry : fs::recursive_directory_iterator(drive_.path())) {
      folders.push_back(entry.path().lexically_relative(drive_.path()).generic_string());
    }
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, c.folders);
  }
}

// A drive that is not there ends every line on it at once, however deep.
TEST_F(PlanExecutorTest, MissingDrivesEndAtOnce) {
  Text deep = u"Q:";
  for (int i = 0; i < 200000; ++i) deep += u"\\d";
  const Text gone = drive_.MakeFolder("gone");
  resolver_.MapDrive(u'D', gone);
  fs::remove(drive_ / "gone");
  const auto result = RunLines("C:\\first\n" + ToUtf8(deep) + "\nD:\\a\\b\\c\n");
  EXPECT_EQ(recording_.attempts, std::vector<Text>{Host("first")});
  ASSERT_EQ(result.failures.size(), 2u);
#ifndef _WIN32
  EXPECT_NE(result.failures[0].reason.find("not mapped"), std::string::npos);
#endif
  EXPECT_EQ(result.failures[1].path, Host("gone/a/b/c"));
  EXPECT_EQ(result.failures[1].reason, "the folder of drive D: is missing: " + ToUtf8(gone));
}

}  // namespace
}  // namespace dirloom
