#pragma once

#include <array>
#include <optional>

#include "app/form/splash_plan.h"
#include "app/win32/look.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "platform/windows/picture.h"

namespace dirloom {

// The start-up splash: a picture from the Splash folder beside the program, framed by a
// thin line, with a check box to hide it at the next start.
class Splash : private SplashWindow {
 public:
  // `ui` tells the user when the check box's choice cannot be kept.
  Splash(FileSystem& fs, SettingsStore& settings, Ui& ui, Text program_folder, Wait wait);
  ~Splash() override;
  Splash(const Splash&) = delete;
  Splash& operator=(const Splash&) = delete;

  // Shows the splash for its seconds and hides it again, unless the user asked not to see
  // it or there is no picture. Returns when it is hidden.
  void SplashShow();
  // The program ends: the window goes.
  void Close();

  HWND hwnd() const { return window_; }
  HWND show_again() const { return check_; }
  HWND picture() const { return picture_control_; }

 private:
  std::optional<TwipsSize> LoadPicture(const Text& path) override;
  void SetCaption(const Text& caption) override;
  void Arrange(const SplashGeometry& geometry) override;
  void ShowCentred() override;
  void FocusShowAgain() override;
  void Hide() override;

  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  void PaintPicture(HDC dc);

  FileSystem& fs_;
  SettingsStore& settings_;
  Ui& ui_;
  Text program_folder_;
  Wait wait_;
  HWND window_ = nullptr;
  HWND check_ = nullptr;
  // A static control that assistive tools read as the picture, by its text; it draws the
  // picture through the window.
  HWND picture_control_ = nullptr;
  std::array<HWND, 4> lines_{};
  UniqueFont font_;
  double dpi_ = 96;
  BrushCache brushes_;
  std::optional<Picture> picture_;
};

}  // namespace dirloom
