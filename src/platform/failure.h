#pragma once

#include <stdexcept>

#include "platform/text.h"

namespace dirloom {

// What went wrong with one file or folder, told apart from it, for a voice that names the
// path first ("p.txt: cannot open: Permission denied").
struct Fault {
  Text subject;  // the path, or empty when the failure names none
  Text problem;  // in small letters, without the path
};

// A failing operation raises this; the command's step runner reports it and goes on with the
// next step.
class Failure : public std::runtime_error {
 public:
  explicit Failure(Text description) : Failure(description, {Text(), description}) {}
  // `description` is the whole sentence, as the window's report shows it.
  Failure(Text description, Fault fault)
      : std::runtime_error(ToUtf8(description)),
        description_(std::move(description)),
        fault_(std::move(fault)) {}

  const Text& description() const { return description_; }
  const Fault& fault() const { return fault_; }

 private:
  Text description_;
  Fault fault_;
};

// "Cannot ACTION "PATH": REASON", about PATH.
inline Failure CannotFailure(const Text& action, const Text& path, const Text& reason) {
  return Failure(u"Cannot " + action + u" \"" + path + u"\": " + reason,
                 {path, u"cannot " + action + u": " + reason});
}

}  // namespace dirloom
