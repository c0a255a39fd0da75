#pragma once

#include <stdexcept>

#include "platform/text.h"

namespace dirloom {

// A failing operation raises this; the command's step runner shows its description in the
// error report and goes on with the next step.
class Failure : public std::runtime_error {
 public:
  explicit Failure(Text description)
      : std::runtime_error(ToUtf8(description)), description_(std::move(description)) {}

  const Text& description() const { return description_; }

 private:
  Text description_;
};

}  // namespace dirloom
