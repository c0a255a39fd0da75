/*
 * Draws creation progress on one terminal line and rewrites it in place with a carriage return.
 * Update stays silent for the first second, then redraws at most once every 100 ms. Finish blanks
 * the widest line drawn.
 */
#include "app/cli/progress_line.h"

#include <algorithm>

namespace dirloom {
namespace {

constexpr std::chrono::seconds kQuietStart{1};
constexpr std::chrono::milliseconds kBetweenUpdates{100};

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, Clock now)
    : terminal_(terminal), now_(std::move(now)), start_(now_()) {}

void ProgressLine::Update(size_t done, size_t total) {
  const auto now = now_();
  if (now - start_ < kQuietStart) return;
  // The first draw is never held back, because shown_length_ stays 0 until something has been
  // written.
  if (shown_length_ > 0 && now - last_shown_ < kBetweenUpdates) return;
  last_shown_ = now;
  line_ = "Creating folders: " + std::to_string(done) + " of " + std::to_string(total);
  const size_t length = line_.size();
  // Spaces over what a longer line before left.
  if (length < shown_length_) line_.append(shown_length_ - length, ' ');
  terminal_ << '\r' << line_ << std::flush;
  shown_length_ = std::max(shown_length_, length);
}

void ProgressLine::Finish() {
  if (shown_length_ == 0) return;
  terminal_ << '\r' << std::string(shown_length_, ' ') << '\r' << std::flush;
  shown_length_ = 0;
}

}  // namespace dirloom
