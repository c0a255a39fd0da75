#pragma once

#include "platform/shell.h"

namespace dirloom {

// The Shell port on ShellExecuteW: the target opens with its default verb, in the working
// folder when one is given, in a normal window. The call does not wait for the program it
// starts, and its outcome is not looked at.
class Win32Shell : public Shell {
 public:
  void Open(const Text& target, const Text& working_folder) override;
};

}  // namespace dirloom
