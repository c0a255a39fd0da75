/*
 * Builds the splash window once in the constructor: a hidden, zero-sized popup holding an
 * owner-drawn picture control, the show-again check box and four one-pixel line windows.
 * SplashShow hands the object to RunSplash, which drives it through the overridden SplashWindow
 * calls. LoadPicture keeps the picture and the window's dpi_, and Arrange and PaintPicture both
 * scale by that dpi_. Handle paints the background and the picture and forwards the check box's
 * clicks to ShowAgainClicked. On WM_NCDESTROY it clears the handles, so a later Close does
 * nothing.
 */
#include "app/win32/splash.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "app/form/main_window_controller.h"

namespace dirloom {
namespace {

constexpr wchar_t kSplashClass[] = L"DirloomSplash";
constexpr wchar_t kLineClass[] = L"DirloomSplashLine";
constexpr int kCheckId = 100;
constexpr int kPictureId = 101;
constexpr double kPictureDpi = 96;

// A line one pixel wide from its start to its end, within a window of `size`.
RECT LineRect(const TwipsLine& line, SIZE size, double dpi) {
  const auto clip = [&](double twips, LONG extent) {
    return std::min<LONG>(TwipsToPixels(twips, dpi), extent - 1);
  };
  const LONG left = clip(line.x1, size.cx);
  const LONG top = clip(line.y1, size.cy);
  // Each end is clamped to the last pixel inside the window, and the +1 makes the rectangle
  // include it. For example, with size.cx 400, an end mapping to 420 becomes 399 and the right
  // edge 400. A horizontal line with y1 == y2 comes out one pixel high.
  return {left, top, clip(line.x2, size.cx) + 1, clip(line.y2, size.cy) + 1};
}

}  // namespace

Splash::Splash(FileSystem& fs, SettingsStore& settings, Ui& ui, Text program_folder, Wait wait)
    : fs_(fs),
      settings_(settings),
      ui_(ui),
      program_folder_(std::move(program_folder)),
      wait_(std::move(wait)) {
  RegisterWindowClass(kSplashClass, OwnedWindowProc<Splash>);
  // The lines are windows of the window-text colour.
  RegisterWindowClass(kLineClass, DefWindowProcW, GetSysColorBrush(COLOR_WINDOWTEXT));
  const WindowLayout& layout = SplashLayout();
  // Created with no size and without WS_VISIBLE, so nothing shows until Arrange and ShowCentred.
  // The last argument passes `this` as the creation data.
  window_ = CreateWindowExW(0, kSplashClass, L"", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 0, 0, nullptr,
                            nullptr, GetModuleHandleW(nullptr), this);
  const ControlLayout& image = FindControl(layout, ControlId::kPicture);
  picture_control_ = CreateWindowExW(
      0, WC_STATICW, ToWide(image.text).c_str(), WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 0, 0, 0, 0,
      window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPictureId)), nullptr, nullptr);
  const ControlLayout& check = FindControl(layout, ControlId::kShowAgain);
  check_ =
      CreateWindowExW(0, WC_BUTTONW, ToWide(check.text).c_str(),
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 0, 0, window_,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kCheckId)), nullptr, nullptr);
  // The line windows draw nothing themselves: DefWindowProcW erases each with its class brush, so
  // a window one pixel thick shows as a line.
  for (HWND& line : lines_) {
    line = CreateWindowExW(0, kLineClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window_, nullptr,
                           nullptr, nullptr);
  }
}

// Close is harmless after the window is gone, because WM_NCDESTROY has already set window_ to
// null.
Splash::~Splash() { Close(); }

void Splash::Close() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void Splash::SplashShow() { RunSplash(*this, fs_, settings_, program_folder_, wait_); }

std::optional<TwipsSize> Splash::LoadPicture(const Text& path) {
  picture_ = dirloom::LoadPicture(path, ColourRef(SplashLayout().colours.background));
  // A file that is not a picture shows no splash rather than an empty frame.
  if (!picture_) return std::nullopt;
  // Read here so that Arrange and PaintPicture scale by the scale of the window the picture is
  // shown in.
  dpi_ = WindowDpi(window_);
  // The picture's pixels are those of a 96 dpi screen; it grows with the screen's scale.
  return TwipsSize{PixelsToTwips(picture_->width(), kPictureDpi),
                   PixelsToTwips(picture_->height(), kPictureDpi)};
}

void Splash::SetCaption(const Text& caption) { SetWindowTextW(window_, ToWide(caption).c_str()); }

void Splash::Arrange(const SplashGeometry& geometry) {
  // The window takes exactly the picture's scaled size. For example, 480 pixels become 7200 twips,
  // and at 144 dpi that is 720 pixels.
  const SIZE size{TwipsToPixels(geometry.image.width, dpi_),
                  TwipsToPixels(geometry.image.height, dpi_)};
  SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The picture control sits at the bottom of the order, so the check box and the lines, placed
  // HWND_TOP, stay visible over it.
  SetWindowPos(picture_control_, HWND_BOTTOM, 0, 0, size.cx, size.cy, SWP_NOACTIVATE);
  const ControlLayout& check = FindControl(SplashLayout(), ControlId::kShowAgain);
  // font_ keeps the font alive, because the check box only borrows it through WM_SETFONT.
  font_ = MakeFont(check.font, dpi_);
  SendMessageW(check_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  // Only the top comes from the geometry; left, width and height stay as the layout gives them.
  TwipsRect check_rect = check.rect;
  check_rect.top = geometry.check_top;
  const PixelRect at = ToPixels(check_rect, dpi_);
  SetWindowPos(check_, HWND_TOP, at.left, at.top, at.width, at.height, SWP_NOACTIVATE);
  // The frame lies above the check box.
  for (size_t i = 0; i < lines_.size(); ++i) {
    // The i-th line of the geometry places the i-th of the four line windows.
    const RECT line = LineRect(geometry.lines[i], size, dpi_);
    SetWindowPos(lines_[i], HWND_TOP, line.left, line.top, line.right - line.left,
                 line.bottom - line.top, SWP_NOACTIVATE);
  }
}

void Splash::ShowCentred() {
  // The window is shown before CenterForm places it, and UpdateWindow paints it at once instead of
  // waiting for a later pass of the message queue.
  ShowWindow(window_, SW_SHOWNORMAL);
  CenterForm(window_);
  UpdateWindow(window_);
}

void Splash::FocusShowAgain() { SetFocus(check_); }

void Splash::Hide() { ShowWindow(window_, SW_HIDE); }

void Splash::PaintPicture(HDC dc) {
  if (picture_) {
    const UniqueDc owned(CreateCompatibleDC(dc));
    const HDC source = owned.get();
    const HGDIOBJ before = SelectObject(source, picture_->bitmap());
    // This is the same twips round trip as LoadPicture and Arrange, so the picture fills exactly
    // the size the window was given.
    const int width = TwipsToPixels(PixelsToTwips(picture_->width(), kPictureDpi), dpi_);
    const int height = TwipsToPixels(PixelsToTwips(picture_->height(), kPictureDpi), dpi_);
    // HALFTONE gives smoother scaling, and the brush origin has to be set again after choosing
    // that mode.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, width, height, source, 0, 0, picture_->width(), picture_->height(),
               SRCCOPY);
    // The old object goes back into the memory DC before `owned` deletes it, so the picture's
    // bitmap is not left selected there.
    SelectObject(source, before);
  }
}

LRESULT Splash::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  const Colours& colours = SplashLayout().colours;
  switch (message) {
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, brushes_.For(colours).brush);
      // Returning nonzero tells the system the background is already erased.
      return 1;
    }
    case WM_DRAWITEM: {
      // The picture control: the band below the picture keeps the window's background.
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      // The whole item is filled first, and the picture is then drawn over its top-left part.
      FillRect(item.hDC, &item.rcItem, brushes_.For(colours).brush);
      PaintPicture(item.hDC);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const auto& check = FindControl(SplashLayout(), ControlId::kShowAgain).colours;
      // The check box uses its own layout colours when it has any, and the window's otherwise;
      // ApplyPaint's result is returned as the brush the control paints with.
      return ApplyPaint(reinterpret_cast<HDC>(wparam), brushes_.For(check.value_or(colours)));
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == kCheckId && HIWORD(wparam) == BN_CLICKED) {
        // BN_CLICKED comes after the auto check box has toggled, so BM_GETCHECK reads the new
        // state.
        ShowAgainClicked(settings_, ui_, SendMessageW(check_, BM_GETCHECK, 0, 0) == BST_CHECKED);
      }
      return 0;
    case WM_NCDESTROY: {
      // This is the window's last message: clearing window_ and the user data stops later calls
      // from reaching a destroyed window.
      const HWND window = std::exchange(window_, nullptr);
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      check_ = nullptr;
      picture_control_ = nullptr;
      return DefWindowProcW(window, message, wparam, lparam);
    }
  }
  // Every message not handled above, and any handled case that falls out of the switch, gets
  // default processing.
  return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace dirloom
