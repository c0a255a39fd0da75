// The desktop program on Windows.
#include "app/win32/main_window.h"
#include "platform/failure.h"
#include "platform/native_file_system.h"
#include "platform/native_path.h"
#include "platform/windows/registry_settings_store.h"
#include "platform/windows/win32_shell.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  // Drag and drop and the shell's dialogs need OLE on this thread.
  const HRESULT ole = OleInitialize(nullptr);
  // The list view and tooltip classes must be registered before the window creates its controls.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  // Stays 1 when start-up fails before the message loop returns.
  int status = 1;
  try {
    dirloom::NativeFileSystem fs;
    dirloom::RegistrySettingsStore settings;
    dirloom::Win32Shell shell;
    dirloom::MainWindow form({fs, settings, shell, dirloom::ProgramFolder()});
    form.Load();
    ShowWindow(form.hwnd(), show);
    status = dirloom::RunMessageLoop(form.hwnd());
  } catch (const dirloom::Failure& failure) {
    MessageBoxW(nullptr, dirloom::WindowsLines(failure.description()).c_str(), L"Dirloom",
                MB_ICONEXCLAMATION);
  }
  // Uninitialised only when the matching OleInitialize succeeded.
  if (SUCCEEDED(ole)) OleUninitialize();
  return status;
}
