#pragma once

#include <QCursor>
#include <QHash>
#include <QWidget>
#include <optional>

#include "platform/pointer_state.h"

namespace dirloom {

// The pointer kind of a window, which governs the pointer over the window and all its
// controls: the default pointer of whatever lies under the mouse, the hourglass,
// the custom image (the arrow when there is none).
class WindowPointer {
 public:
  explicit WindowPointer(QWidget* window) : window_(window) {}

  PointerKind kind() const { return state_.kind(); }
  void SetKind(PointerKind kind);

  void SetCustomImage(std::optional<QCursor> cursor);
  bool has_custom_image() const { return custom_.has_value(); }

 private:
  void Show();
  void HoldBusyCursorOnControls();
  void ReleaseControls();

  QWidget* window_;
  PointerState state_;
  std::optional<QCursor> custom_;
  // Controls that carry a pointer of their own (a text box's I-beam), with that pointer,
  // while the hourglass covers them.
  QHash<QWidget*, QCursor> own_cursors_;
};

}  // namespace dirloom
