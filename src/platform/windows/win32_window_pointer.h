#pragma once

#include "platform/pointer_state.h"
#include "platform/text.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

// The pointer kind of a window, which governs the pointer over the window's client area and
// all its controls: the default pointer of whatever lies under the mouse, the
// hourglass, the custom image (the arrow when there is none).
//
// The window hands its WM_SETCURSOR to OnSetCursor before anything else. Its controls send
// theirs up to it through DefWindowProc, so the hourglass and the custom image cover them
// too, while the default kind leaves each control its own pointer.
class Win32WindowPointer {
 public:
  explicit Win32WindowPointer(HWND window = nullptr) : window_(window) {}
  ~Win32WindowPointer();
  Win32WindowPointer(const Win32WindowPointer&) = delete;
  Win32WindowPointer& operator=(const Win32WindowPointer&) = delete;

  void set_window(HWND window) { window_ = window; }

  PointerKind kind() const { return state_.kind(); }
  // The new pointer shows at once when the mouse is over the window, without waiting for
  // it to move.
  void SetKind(PointerKind kind);

  // Loads a cursor file (.cur or .ani) with its hot spot as the custom image, in place of
  // any earlier one. False, and no custom image, when the file cannot be loaded.
  bool LoadCustomImage(const Text& cursor_file);
  HCURSOR custom_image() const { return custom_; }

  // The pointer that the kind puts over the window and its controls, or null for the default kind.
  HCURSOR Cursor() const;

  // For the window's WM_SETCURSOR: sets the pointer and returns true (the window then
  // returns TRUE) when the kind decides it; false to let DefWindowProc go on.
  bool OnSetCursor(LPARAM lparam) const;

 private:
  void Refresh() const;

  HWND window_;
  PointerState state_;
  HCURSOR custom_ = nullptr;
};

}  // namespace dirloom
