#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/main_window.h"
#include "platform/native_file_system.h"
#include "platform/qt/qt_settings_store.h"
#include "support/fake_ui.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"

namespace dirloom::testing {

// Every test class registers here, so that one executable runs any of them by name.
using TestFactory = std::function<std::unique_ptr<QObject>()>;
bool RegisterTestClass(const char* name, TestFactory factory);
const std::vector<std::pair<std::string, TestFactory>>& TestClasses();

#define DIRLOOM_WINDOW_TEST(Class)       \
  static const bool Class##_registered = \
      RegisterTestClass(#Class, [] { return std::unique_ptr<QObject>(new Class); })

// Forgets every stored setting (the tests' settings live in a temporary folder).
void ClearSettings();

// A program folder with the companion files a test asks for.
struct ProgramFolder {
  TempDir dir;
  Text path() const { return dir.Native(); }
  void AddHandPointer() const;
  // A picture of `width` x `height` pixels in Splash/, of one colour.
  void AddSplashPicture(int width, int height, const char* name = "picture.png") const;
  void AddSkin(std::string_view sheet) const;
};

// A main window over a program folder, with the fakes a test wants.
struct WindowUnderTest {
  explicit WindowUnderTest(const ProgramFolder& folder, Ui* ui = nullptr, double draw = 0.5);

  NativeFileSystem fs;
  QtSettingsStore settings;
  FakeShell shell;
  ScriptedRandom random;
  std::vector<double> waits;
  // Runs inside the splash's wait, instead of real time passing.
  std::function<void()> during_wait;
  std::unique_ptr<MainWindow> form;
};

// Calls `handle` with the next modal window as soon as it appears (within 5 seconds).
void OnNextModal(std::function<void(QWidget*)> handle);

}  // namespace dirloom::testing
