#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/win32/main_window.h"
#include "platform/native_file_system.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"

namespace dirloom::testing {

// A program folder with the companion files a test asks for.
struct ProgramFolder {
  TempDir dir;
  Text path() const { return dir.Native(); }
  void AddHandPointer() const;
  // The splash picture the program ships, 420 x 240 pixels.
  void AddSplashPicture() const;
};

// The real main window over a program folder, with the fakes a test wants.
struct WindowUnderTest {
  explicit WindowUnderTest(const ProgramFolder& folder, Ui* ui = nullptr,
                           SettingsStore* settings = nullptr);

  HWND Control(ControlId id) const { return form->Control(id); }
  // Presses the button as a click would.
  void Click(ControlId id) const;

  NativeFileSystem fs;
  FakeSettings fake_settings;
  FakeShell shell;
  ScriptedRandom random{0.5};
  std::vector<double> waits;
  // Runs inside the splash's wait, instead of real time passing.
  std::function<void()> during_wait;
  std::unique_ptr<MainWindow> form;
};

// Where `control` lies within the client area of `window`.
PixelRect RectIn(HWND window, HWND control);

}  // namespace dirloom::testing
