#pragma once

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "create/creation_run.h"

namespace dirloom {

// One line on a terminal that tells how far a long creation run has come: it appears once
// the run has lasted a second, changes at most ten times a second, and is erased when the
// run ends, so that it leaves nothing behind in what the terminal shows.
class ProgressLine : public CreationProgress {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // The run is taken to start now.
  ProgressLine(std::ostream& terminal, Clock now);

  void Update(size_t done, size_t total) override;
  void Finish() override;

 private:
  std::ostream& terminal_;
  Clock now_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_shown_;
  size_t shown_length_ = 0;  // of the line on the terminal; 0 when none is there
  std::string line_;
};

}  // namespace dirloom
