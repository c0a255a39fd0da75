#pragma once

#include <chrono>
#include <optional>

namespace dirloom {

// A folder that takes longer than this is on a slow system (a local disk takes tens of
// microseconds).
inline constexpr double kSlowFolderMicroseconds = 250;

// Times one worker's folders for the automatic count of workers. While folders are slow,
// or were lately, each is timed alone with one clock read: one's end is the next one's
// start. Once 16 in a row were quick (a local disk), the clock is read once per 16 folders
// instead, and each folder timed alone again when those took long together, as slow ones
// would.
template <typename Clock = std::chrono::steady_clock>
class FolderTimer {
 public:
  static constexpr int kGroup = 16;

  // Before a folder's calls.
  void Start() {
    if (!restart_) return;
    restart_ = false;
    start_ = Clock::now();
  }
  // After them: how long they took, in microseconds, when the folder was timed alone.
  std::optional<double> Stop() {
    if (Grouped() && ++folders_ < kGroup) return std::nullopt;
    const typename Clock::time_point end = Clock::now();
    const double took = std::chrono::duration<double, std::micro>(end - start_).count();
    start_ = end;
    if (Grouped()) {
      folders_ = 0;
      if (took > kGroup * kSlowFolderMicroseconds / 4) quick_ = 0;
      return std::nullopt;
    }
    quick_ = took > kSlowFolderMicroseconds ? 0 : quick_ + 1;
    return took;
  }
  // After what is not a folder's calls (a wait for work, a parent let go): left out of a
  // folder's time; a group's it only makes look slower.
  void Skip() { restart_ = !Grouped(); }

 private:
  bool Grouped() const { return quick_ == kGroup; }

  typename Clock::time_point start_;
  bool restart_ = true;
  int quick_ = 0;    // folders timed alone in a row that were quick, up to kGroup
  int folders_ = 0;  // of the group, when grouped
};

}  // namespace dirloom
