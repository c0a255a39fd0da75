/*
 * Win32 helpers for the main window: they measure DPI, make fonts sized in points, size windows
 * for a given client area and centre them, keep solid brushes for control colouring, register
 * window classes and report exceptions in a message box. Functions of newer Windows versions are
 * looked up once in function-local statics, and the older call is used when the lookup gives null.
 * Each brush stays in BrushCache under its background colour, so the handle a Paint carries is
 * borrowed and lives as long as the cache.
 */
#include "app/win32/look.h"

#include "platform/failure.h"
#include "platform/ui.h"

namespace dirloom {
namespace {

// Functions of newer versions of Windows, looked up at run time so the program still starts
// where they are missing.
template <typename Function>
Function User32Function(const char* name) {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  // Only a module already loaded is found; a null here makes callers take their fallback path.
  if (user32 == nullptr) return nullptr;
  // Through the generic function type, which converts to any other without a warning.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

constexpr double kTwipsPerPoint = 20;

}  // namespace

double WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  // Looked up once per process, on the first call.
  static const auto get_dpi = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (get_dpi != nullptr && window != nullptr) {
    // A zero answer falls through to the screen's DPI below.
    if (const UINT dpi = get_dpi(window); dpi != 0) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A device that reports no positive DPI counts as 96.
  return dpi > 0 ? dpi : 96;
}

UniqueFont MakeFont(const Font& font, double dpi) {
  const std::wstring family = ToWide(font.family);
  // A negative height asks GDI for the character height; 10 points become 200 twips before
  // conversion to pixels.
  return UniqueFont(CreateFontW(-TwipsToPixels(font.points * kTwipsPerPoint, dpi), 0, 0, 0,
                                font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, family.c_str()));
}

SIZE OuterSize(SIZE client, DWORD style, DWORD ex_style, double dpi) {
  using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust_for_dpi =
      User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
  RECT rect{0, 0, client.cx, client.cy};
  if (adjust_for_dpi != nullptr) {
    adjust_for_dpi(&rect, style, FALSE, ex_style, static_cast<UINT>(dpi));
  } else {
    AdjustWindowRectEx(&rect, style, FALSE, ex_style);
  }
  // The adjusted rectangle starts above and left of zero, so the size comes from the differences
  // of its edges.
  return {rect.right - rect.left, rect.bottom - rect.top};
}

void CenterForm(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  RECT outer;
  if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor) ||
      !GetWindowRect(window, &outer)) {
    return;
  }
  const RECT& screen = monitor.rcMonitor;
  // For a 1920-pixel-wide monitor and an 800-pixel-wide window, left is 560, then offset by the
  // monitor's own left edge.
  const double left = ((screen.right - screen.left) - (outer.right - outer.left)) / 2.0;
  const double top = ((screen.bottom - screen.top) - (outer.bottom - outer.top)) / 2.0;
  SetWindowPos(window, nullptr, screen.left + static_cast<int>(left),
               screen.top + static_cast<int>(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Paint BrushCache::For(COLORREF back, COLORREF text) {
  // The first lookup of a colour inserts an empty entry that is filled here; the text colour is
  // not part of the key, so paints sharing a background share one brush.
  UniqueGdiObject<HBRUSH>& brush = brushes_[back];
  if (!brush) brush.reset(CreateSolidBrush(back));
  return {back, text, brush.get()};
}

LRESULT ApplyPaint(HDC dc, const Paint& paint) {
  SetTextColor(dc, paint.text);
  SetBkColor(dc, paint.back);
  // The brush handle returned as the result is what the control paints its background with.
  return reinterpret_cast<LRESULT>(paint.brush);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  RegisterClassW(&window_class);  // fails harmlessly when it is registered already
}

void ShowUnexpected(HWND window, const std::exception& error) {
  const auto* failure = dynamic_cast<const Failure*>(&error);
  // A Failure's own description is preferred; any other exception's text is read as UTF-8.
  const Text text = failure != nullptr ? failure->description() : FromUtf8(error.what());
  MessageBoxW(window, WindowsLines(text).c_str(), ToWide(kAppTitle).c_str(), MB_ICONEXCLAMATION);
}

}  // namespace dirloom
