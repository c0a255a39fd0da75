// The main window's pointer kinds, on a real window with a control.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/native_path.h"
#include "platform/ui.h"
#include "platform/windows/win32_window_pointer.h"

namespace dirloom {
namespace {

Win32WindowPointer* routed_pointer = nullptr;

// The main window's part: WM_SETCURSOR, its own and its controls', goes to the pointer first.
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SETCURSOR && routed_pointer->OnSetCursor(lparam)) return TRUE;
  return DefWindowProcW(window, message, wparam, lparam);
}

// The pointer that Windows shows after asking `window` for it.
HCURSOR PointerOver(HWND window) {
  SetCursor(nullptr);
  SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST(Win32WindowPointerTest, KindDecidesThePointerOverWindowAndControls) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = MainWindowProc;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = L"DirloomPointerTest";
  RegisterClassW(&window_class);
  const HWND window = CreateWindowW(L"DirloomPointerTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                    nullptr, nullptr, nullptr, nullptr);
  const HWND edit =
      CreateWindowW(L"EDIT", L"", WS_CHILD, 0, 0, 99, 20, window, nullptr, nullptr, nullptr);
  ASSERT_TRUE(window && edit);
  Win32WindowPointer pointer(window);
  routed_pointer = &pointer;
  const Text hand_file = JoinNative(ProgramFolder(), u"HAND-M.CUR");
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  const HCURSOR hand = nullptr;  // stands for the loaded image
  struct Case {
    PointerKind kind;
    bool hand_loaded;
    HCURSOR over_window;
    HCURSOR over_control;
  } const cases[] = {
      {PointerKind::kDefault, true, arrow, LoadCursorW(nullptr, IDC_IBEAM)},  // each its own
      {PointerKind::kHourglass, true, wait, wait},  // the hourglass covers everything
      {PointerKind::kCustom, false, arrow, arrow},
      {PointerKind::kCustom, true, hand, hand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(pointer.LoadCustomImage(c.hand_loaded ? hand_file : u"C:\\no\\such.cur"),
              c.hand_loaded);
    pointer.SetKind(c.kind);
    EXPECT_EQ(PointerOver(window), c.over_window ? c.over_window : pointer.custom_image());
    EXPECT_EQ(PointerOver(edit), c.over_control ? c.over_control : pointer.custom_image());
  }

  // The hand keeps the hot spot that its file gives (bytes 10 to 13 of a cursor file).
  std::ifstream file(std::filesystem::path(ToWide(hand_file)), std::ios::binary);
  unsigned char header[14] = {};
  file.read(reinterpret_cast<char*>(header), sizeof(header));
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(pointer.custom_image(), &info));
  EXPECT_EQ(info.xHotspot, header[10] | header[11] << 8u);
  EXPECT_EQ(info.yHotspot, header[12] | header[13] << 8u);
  EXPECT_NE(info.xHotspot, 0u);
  DeleteObject(info.hbmMask);
  DeleteObject(info.hbmColor);
  DestroyWindow(window);
}

}  // namespace
}  // namespace dirloom
