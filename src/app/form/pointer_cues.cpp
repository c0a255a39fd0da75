/*
 * Sets the pointer to a control's cue unless the hourglass is showing.
 */
#include "app/form/pointer_cues.h"

namespace dirloom {

void PointerCue(Ui& ui, int target) {
  if (ui.MousePointer() == kPointerHourglass) return;
  ui.SetMousePointer(target);
}

}  // namespace dirloom
