#pragma once

#include "platform/shell.h"

namespace dirloom {

// The Shell port on ShellExecuteW: the target opens with its default verb, in the working
// folder when one is given, in a normal window. The call does not wait for the program it
// starts; it fails when no program is associated or the target is not there.
class Win32Shell : public Shell {
 public:
  bool Open(const Text& target, const Text& working_folder) override;
};

}  // namespace dirloom
