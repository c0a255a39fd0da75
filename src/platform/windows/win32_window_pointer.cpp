#include "platform/windows/win32_window_pointer.h"

#include "platform/ui.h"

namespace dirloom {

Win32WindowPointer::~Win32WindowPointer() {
  if (custom_ != nullptr) DestroyCursor(custom_);
}

void Win32WindowPointer::SetKind(PointerKind kind) {
  if (kind == state_.kind()) return;
  state_.SetKind(kind);
  Refresh();
}

bool Win32WindowPointer::LoadCustomImage(const Text& cursor_file) {
  if (custom_ != nullptr) DestroyCursor(custom_);
  custom_ = LoadCursorFromFileW(ToWide(cursor_file).c_str());
  state_.SetHasImage(custom_ != nullptr);
  if (state_.kind() == PointerKind::kCustom) Refresh();
  return custom_ != nullptr;
}

HCURSOR Win32WindowPointer::Cursor() const {
  switch (state_.Shape()) {
    case PointerShape::kHourglass:
      return LoadCursorW(nullptr, IDC_WAIT);
    case PointerShape::kImage:
      return custom_;
    case PointerShape::kArrow:
      return LoadCursorW(nullptr, IDC_ARROW);
    case PointerShape::kOwn:
      break;
  }
  return nullptr;
}

bool Win32WindowPointer::OnSetCursor(LPARAM lparam) const {
  // The borders and the title bar keep their own pointers.
  if (LOWORD(lparam) != HTCLIENT) return false;
  const HCURSOR cursor = Cursor();
  if (cursor == nullptr) return false;
  SetCursor(cursor);
  return true;
}

// Windows asks for the pointer only when the mouse moves; ask now on its behalf, as no mouse
// message, so that no handler takes it for a move.
void Win32WindowPointer::Refresh() const {
  POINT point;
  if (window_ == nullptr || !GetCursorPos(&point)) return;
  const HWND under = WindowFromPoint(point);
  if (under == nullptr || (under != window_ && !IsChild(window_, under))) return;
  const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
               MAKELPARAM(static_cast<WORD>(hit), 0));
}

}  // namespace dirloom
