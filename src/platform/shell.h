#pragma once

#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// The desktop shell: opens a document, a folder or a web address with its default program.
// Never waits for that program.
class Shell {
 public:
  virtual ~Shell() = default;
  // False when nothing could be started to open it (no handler, no browser).
  virtual bool Open(const Text& target, const Text& working_folder) = 0;
};

// What the user is told when `what` ("the help page") could not be opened at `target`,
// so that it can be opened by hand.
Text CouldNotOpenMessage(const Text& what, const Text& target);

// Opens `target`; when that fails, says so in a message box. False when it failed.
bool OpenOrTell(Shell& shell, Ui& ui, const Text& what, const Text& target,
                const Text& working_folder);

}  // namespace dirloom
