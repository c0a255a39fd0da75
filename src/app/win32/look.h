#pragma once

#include <exception>
#include <map>
#include <memory>
#include <type_traits>

#include "app/form/layout.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

// The dots per inch of the monitor the window is on (of the system before it has one).
double WindowDpi(HWND window);

// The layout's font at `dpi`; the caller deletes it.
// A GDI object (a font, a brush, a pen) or a memory device context, owned: deleted with its
// owner, on every way out.
struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <typename Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;
using UniqueFont = UniqueGdiObject<HFONT>;
struct DcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

UniqueFont MakeFont(const Font& font, double dpi);

inline COLORREF ColourRef(const Rgb& rgb) {
  return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green), static_cast<BYTE>(rgb.blue));
}

// The outer size of a window of `style` whose client area is `client` pixels, at `dpi`.
SIZE OuterSize(SIZE client, DWORD style, DWORD ex_style, double dpi);

// Moves the window, by its outer size, to the middle of its monitor.
void CenterForm(HWND window);

// What a control's background is painted with and the colour its caption is written in.
struct Paint {
  COLORREF back;
  COLORREF text;
  HBRUSH brush;
};

// Solid brushes by colour, made once and deleted with the cache.
class BrushCache {
 public:
  BrushCache() = default;
  BrushCache(const BrushCache&) = delete;
  BrushCache& operator=(const BrushCache&) = delete;

  Paint For(COLORREF back, COLORREF text);
  Paint For(const Colours& colours) {
    return For(ColourRef(colours.background), ColourRef(colours.text));
  }

 private:
  std::map<COLORREF, UniqueGdiObject<HBRUSH>> brushes_;
};

// Answers a WM_CTLCOLOR* message with `paint`.
LRESULT ApplyPaint(HDC dc, const Paint& paint);

// Registers a window class of this program (once per name); its windows paint their own
// background unless one is given, and show the arrow.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

// A window owned by an object: destroyed with it, unless the window went first (release()).
struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

struct IconDestroyer {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

// Hands the window's messages to `owner` from now on.
template <typename Owner>
void AttachOwner(HWND window, Owner* owner) {
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
}

// Tells the user of a failure that reached a window procedure, which no exception may leave.
void ShowUnexpected(HWND window, const std::exception& error);

// The window procedure of a class whose windows belong to an object of `Owner`, which passes
// itself as the creation parameter (from WM_NCCREATE on, the object has the window in its
// `window_`) or attaches itself later with AttachOwner; from then on it handles every
// message in Handle().
template <typename Owner>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* owner = static_cast<Owner*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    if (owner != nullptr) {
      owner->window_ = window;
      AttachOwner(window, owner);
    }
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (owner == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  try {
    return owner->Handle(message, wparam, lparam);
  } catch (const std::exception& error) {
    ShowUnexpected(window, error);
  }
  return 0;
}

}  // namespace dirloom
