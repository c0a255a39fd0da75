/*
 * Starts the Qt application, builds the native file system, settings store and shell, gives them
 * to the main window with the program folder, loads and shows it, then runs the event loop.
 */
#include <QApplication>

#include "app/qt/main_window.h"
#include "platform/native_file_system.h"
#include "platform/native_path.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("dirloom"));
  dirloom::NativeFileSystem fs;
  dirloom::QtSettingsStore settings;
  dirloom::QtShell shell;
  dirloom::MainWindow form({fs, settings, shell, dirloom::ProgramFolder()});
  form.Load();
  form.show();
  return QApplication::exec();
}
