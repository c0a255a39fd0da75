#include "platform/qt/window_pointer.h"

#include "platform/ui.h"

namespace dirloom {

void WindowPointer::SetKind(int kind) {
  if (kind == kind_) return;
  if (kind_ == kPointerHourglass) ReleaseControls();
  kind_ = kind;
  switch (kind) {
    case kPointerHourglass:
      window_->setCursor(Qt::WaitCursor);
      HoldBusyCursorOnControls();
      break;
    case kPointerCustom:
      window_->setCursor(custom_.value_or(QCursor(Qt::ArrowCursor)));
      break;
    default:
      window_->unsetCursor();
      break;
  }
}

void WindowPointer::SetCustomImage(std::optional<QCursor> cursor) {
  custom_ = std::move(cursor);
  if (kind_ == kPointerCustom) window_->setCursor(custom_.value_or(QCursor(Qt::ArrowCursor)));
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
