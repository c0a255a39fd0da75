/*
 * Builds the fixtures the window tests share. ProgramFolder copies shipped resource files into a
 * temporary program folder. WindowUnderTest wires a real MainWindow to a native file system,
 * fakes, a fixed clock and a splash wait that records its length instead of sleeping. main starts
 * OLE and the common controls before any test builds a window, and stops OLE after all of them.
 */
#include "window_test_support.h"

#include <filesystem>

namespace dirloom::testing {

void ProgramFolder::AddHandPointer() const {
  std::filesystem::copy_file(DIRLOOM_RESOURCES_DIR "/HAND-M.CUR", dir / "HAND-M.CUR");
}

void ProgramFolder::AddSplashPicture() const {
  dir.MakeFolder("Splash");
  std::filesystem::copy_file(DIRLOOM_RESOURCES_DIR "/Splash/splash.png", dir / "Splash/splash.png");
}

// A settings store passed in replaces the fake one. The ui pointer is passed on as given, so it
// stays null when the caller gives none.
WindowUnderTest::WindowUnderTest(const ProgramFolder& folder, Ui* ui, SettingsStore* settings) {
  MainWindowContext context{fs, settings != nullptr ? *settings : fake_settings, shell,
                            folder.path()};
  context.random = &random;
  context.seconds_since_midnight = [] { return 12345L; };
  // Each wait is recorded and then handed to during_wait, if set, so a test can act on the window
  // while the splash is up.
  context.splash_wait = [this](double seconds) {
    waits.push_back(seconds);
    if (during_wait) during_wait();
  };
  context.ui = ui;
  form = std::make_unique<MainWindow>(context);
}

void WindowUnderTest::Click(ControlId id) const { SendMessageW(Control(id), BM_CLICK, 0, 0); }

PixelRect RectIn(HWND window, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // The RECT is read as two POINTs, so both corners move from screen coordinates into the window's
  // client coordinates in one call.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace dirloom::testing

// The window's thread as the program sets it up: OLE for drag and drop, the common controls.
int main(int argc, char** argv) {
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  OleUninitialize();
  return status;
}
