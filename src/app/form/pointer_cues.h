#pragma once

#include "platform/ui.h"

namespace dirloom {

// Sets the main window's pointer kind to `target` as the mouse moves over a control,
// unless a command holds the hourglass.
void PointerCue(Ui& ui, int target);

}  // namespace dirloom
