/*
 * Opens a target through the Shell. When nothing could be started, it warns the user, naming what
 * failed and the target so it can be opened by hand.
 */
#include "platform/shell.h"

namespace dirloom {

Text CouldNotOpenMessage(const Text& what, const Text& target) {
  Text message = u"Dirloom could not open " + what;
  message.append(u", as no program to open it could be started:\r\r").append(target);
  return message.append(u"\r\rYou can open it by hand.");
}

bool OpenOrTell(Shell& shell, Ui& ui, const Text& what, const Text& target,
                const Text& working_folder) {
  if (shell.Open(target, working_folder)) return true;
  ui.MessageBox(CouldNotOpenMessage(what, target), MessageKind::kWarning);
  return false;
}

}  // namespace dirloom
