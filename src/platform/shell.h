#pragma once

#include "platform/text.h"

namespace dirloom {

// The desktop shell: opens a document, a folder or a web address with its default program.
// Never waits, and the outcome is not looked at.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void Open(const Text& target, const Text& working_folder) = 0;
};

}  // namespace dirloom
