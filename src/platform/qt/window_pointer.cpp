/*
 * Applies a window's pointer kind to the window and its controls. SetKind and SetCustomImage
 * update the PointerState, and Show sets the cursor for the resulting shape. While the hourglass
 * shows, controls with a cursor of their own get the wait cursor. Their own cursors are kept in
 * own_cursors_ and put back before another kind is shown.
 */
#include "platform/qt/window_pointer.h"

#include "platform/ui.h"

namespace dirloom {

void WindowPointer::SetKind(PointerKind kind) {
  // An unchanged kind returns early, so a second hourglass call cannot save the wait cursor as a
  // control's own.
  if (kind == state_.kind()) return;
  if (state_.Shape() == PointerShape::kHourglass) ReleaseControls();
  state_.SetKind(kind);
  Show();
}

void WindowPointer::SetCustomImage(std::optional<QCursor> cursor) {
  custom_ = std::move(cursor);
  state_.SetHasImage(custom_.has_value());
  if (state_.kind() == PointerKind::kCustom) Show();
}

void WindowPointer::Show() {
  switch (state_.Shape()) {
    case PointerShape::kHourglass:
      window_->setCursor(Qt::WaitCursor);
      HoldBusyCursorOnControls();
      break;
    case PointerShape::kImage:
      window_->setCursor(*custom_);
      break;
    case PointerShape::kArrow:
      window_->setCursor(Qt::ArrowCursor);
      break;
    case PointerShape::kOwn:
      window_->unsetCursor();
      break;
  }
}

// A control with a pointer of its own would show it instead of the window's hourglass.
void WindowPointer::HoldBusyCursorOnControls() {
  const auto controls = window_->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    if (!control->testAttribute(Qt::WA_SetCursor)) continue;
    own_cursors_.insert(control, control->cursor());
    control->setCursor(Qt::WaitCursor);
  }
}

void WindowPointer::ReleaseControls() {
  const auto controls = window_->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    const auto own = own_cursors_.constFind(control);
    if (own != own_cursors_.constEnd()) control->setCursor(*own);
  }
  own_cursors_.clear();
}

}  // namespace dirloom
