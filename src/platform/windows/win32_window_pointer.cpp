#include "platform/windows/win32_window_pointer.h"

#include "platform/ui.h"

namespace dirloom {

Win32WindowPointer::~Win32WindowPointer() {
  if (custom_ != nullptr) DestroyCursor(custom_);
}

void Win32WindowPointer::SetKind(int kind) {
  if (kind == kind_) return;
  kind_ = kind;
  Refresh();
}

bool Win32WindowPointer::LoadCustomImage(const Text& cursor_file) {
  if (custom_ != nullptr) DestroyCursor(custom_);
  custom_ = LoadCursorFromFileW(ToWide(cursor_file).c_str());
  if (kind_ == kPointerCustom) Refresh();
  return custom_ != nullptr;
}

HCURSOR Win32WindowPointer::Cursor() const {
  switch (kind_) {
    case kPointerHourglass:
      return LoadCursorW(nullptr, IDC_WAIT);
    case kPointerCustom:
      return custom_ != nullptr ? custom_ : LoadCursorW(nullptr, IDC_ARROW);
    default:
      return nullptr;
  }
}

bool Win32WindowPointer::OnSetCursor(LPARAM lparam) const {
  // The borders and the title bar keep their own pointers.
  if (LOWORD(lparam) != HTCLIENT) return false;
  const HCURSOR cursor = Cursor();
  if (cursor == nullptr) return false;
  SetCursor(cursor);
  return true;
}

// Windows asks for the pointer only when the mouse moves; ask now on its behalf.
void Win32WindowPointer::Refresh() const {
  POINT point;
  if (window_ == nullptr || !GetCursorPos(&point)) return;
  const HWND under = WindowFromPoint(point);
  if (under == nullptr || (under != window_ && !IsChild(window_, under))) return;
  const LRESULT hit = SendMessageW(under, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  SendMessageW(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
               MAKELPARAM(static_cast<WORD>(hit), WM_MOUSEMOVE));
}

}  // namespace dirloom
