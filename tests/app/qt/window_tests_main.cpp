// Runs the window's test classes: all of them, or the one named by the first argument.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <cstring>

#include "support/temp_dir.h"
#include "window_test_support.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  // Settings go to a folder of their own, never the user's.
  dirloom::testing::TempDir settings_folder;
  const QString settings_path = QString::fromStdString(settings_folder.path().string());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_path);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_path);

  const char* only = argc > 1 ? argv[1] : nullptr;
  int failures = 0;
  bool found = false;
  for (const auto& [name, make] : dirloom::testing::TestClasses()) {
    if (only != nullptr && name != only) continue;
    found = true;
    const auto test = make();
    char* test_args[] = {argv[0]};
    failures += QTest::qExec(test.get(), 1, test_args);
  }
  if (!found) {
    fprintf(stderr, "no test class named %s\n", only);
    return 2;
  }
  return failures == 0 ? 0 : 1;
}
