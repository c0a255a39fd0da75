#include "create/folder_timer.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dirloom {
namespace {

// A clock that moves only when told, and counts how often it is read.
struct FakeClock {
  using duration = std::chrono::microseconds;
  using rep = duration::rep;
  using period = duration::period;
  using time_point = std::chrono::time_point<FakeClock>;
  static constexpr bool is_steady = true;
  static time_point now() {
    ++reads;
    return at;
  }
  static inline time_point at{};
  static inline int reads = 0;
};

// Runs of folders: how many, and how long each takes in microseconds (or, negative, how
// long the worker does something else before the next one, once).
using Runs = std::vector<std::pair<int, int>>;

// Folders are timed alone while they are slow; once 16 in a row were quick, in groups of
// 16 with one clock read a group, until a group takes long. What a worker does between
// folders is in no folder's time.
TEST(FolderTimerTest, TimesSlowFoldersAloneAndQuickOnesInGroups) {
  struct Case {
    const char* what;
    Runs folders;
    Runs timed;  // what Stop told, -1 for nothing
    int reads;
  };
  const std::vector<Case> cases = {
      {"slow", {{20, 1000}}, {{20, 1000}}, 21},
      {"quick", {{48, 10}}, {{16, 10}, {32, -1}}, 19},
      {"a slow group", {{16, 10}, {16, 300}, {3, 300}}, {{16, 10}, {16, -1}, {3, 300}}, 21},
      {"two slow ones in a group",
       {{16, 10}, {2, 300}, {14, 10}, {16, 10}},
       {{16, 10}, {32, -1}},
       19},
      {"a wait between", {{1, 1000}, {1, -5000}, {1, 1000}}, {{2, 1000}}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeClock::reads = 0;
    FolderTimer<FakeClock> timer;
    std::vector<int> told;
    for (const auto& [count, microseconds] : c.folders) {
      for (int i = 0; i < count; ++i) {
        if (microseconds < 0) {
          timer.Skip();
          FakeClock::at += std::chrono::microseconds(-microseconds);
          continue;
        }
        timer.Start();
        FakeClock::at += std::chrono::microseconds(microseconds);
        const std::optional<double> took = timer.Stop();
        told.push_back(took ? static_cast<int>(*took) : -1);
      }
    }
    std::vector<int> expected;
    for (const auto& [count, value] : c.timed) expected.insert(expected.end(), count, value);
    EXPECT_EQ(told, expected);
    EXPECT_EQ(FakeClock::reads, c.reads);
  }
}

}  // namespace
}  // namespace dirloom
