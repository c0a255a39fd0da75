/*
 * LoadSkin only checks that the skin file can be opened for reading, and remembers the answer in
 * loaded_. ApplyWindow then gives every descendant control of a window the Explorer visual style,
 * but only when the engine is enabled and a skin loaded. With polish at once, it also repaints the
 * window, its frame and all its children.
 */
#include "app/win32/skin_framework.h"

#include <uxtheme.h>

namespace dirloom {
namespace {

BOOL CALLBACK StyleControl(HWND control, LPARAM) {
  SetWindowTheme(control, L"Explorer", nullptr);
  return TRUE;
}

}  // namespace

bool SkinFramework::LoadSkin(const Text& path, const Text&) {
  const HANDLE file = CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  loaded_ = file != INVALID_HANDLE_VALUE;
  if (loaded_) CloseHandle(file);
  return loaded_;
}

void SkinFramework::ApplyWindow(HWND window) {
  if (!enabled_ || !loaded_ || window == nullptr) return;
  // Only this window's controls: other windows keep their look whatever the options say.
  EnumChildWindows(window, StyleControl, 0);
  if (polish_at_once_) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

}  // namespace dirloom
