// The main window's controls and buttons, on the real window.
#include <filesystem>

#include "window_test_support.h"

namespace dirloom::testing {
namespace {

LOGFONTW FontOf(HWND control) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof(font), &font);
  return font;
}

TEST(MainWindowTest, LaysOutTheTableAtTheMonitorsDpi) {
  ProgramFolder folder;
  WindowUnderTest window(folder);
  const HWND form = window.form->hwnd();
  const WindowLayout& layout = MainWindowLayout();
  // The client area, the frame and the pane within it in pixels worked out by hand (15 and
  // 10 twips to the pixel): checked only through ToPixels, a wrong scale would pass.
  struct AtDpi {
    double dpi;
    SIZE client;
    PixelRect frame, preview;
  };
  for (const auto& [dpi, size, frame, preview] : {
           AtDpi{96, {536, 368}, {8, 236, 520, 89}, {24, 256, 488, 57}},
           AtDpi{144, {804, 552}, {12, 354, 780, 134}, {36, 384, 732, 86}},
       }) {
    SCOPED_TRACE(dpi);
    RECT suggested{0, 0, 100, 100};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    RECT client;
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, size.cx);
    EXPECT_EQ(client.bottom, size.cy);
    EXPECT_EQ(RectIn(form, window.Control(ControlId::kPreviewFrame)), frame);
    EXPECT_EQ(RectIn(form, window.Control(ControlId::kPreview)), preview);
    for (const ControlLayout& control : layout.controls) {
      SCOPED_TRACE(control.name);
      const HWND hwnd = window.Control(control.id);
      EXPECT_EQ(RectIn(form, hwnd), ToPixels(ClientRect(layout, control.id), dpi));
      const LOGFONTW font = FontOf(hwnd);
      EXPECT_EQ(font.lfHeight, -TwipsToPixels(control.font.points * 20, dpi));
      EXPECT_EQ(font.lfWeight, FW_BOLD);
      EXPECT_EQ(std::wstring(font.lfFaceName), L"Arial");
    }
  }
  const LONG_PTR style = GetWindowLongPtrW(form, GWL_STYLE);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & (WS_MAXIMIZEBOX | WS_THICKFRAME));
  const HWND list = window.Control(ControlId::kFileList);
  EXPECT_TRUE(GetWindowLongPtrW(list, GWL_STYLE) & LVS_REPORT);
  EXPECT_TRUE(ListView_GetExtendedListViewStyle(list) & LVS_EX_FULLROWSELECT);
  const LONG_PTR pane = GetWindowLongPtrW(window.Control(ControlId::kPreview), GWL_STYLE);
  EXPECT_EQ(pane & (ES_MULTILINE | ES_READONLY), ES_MULTILINE | ES_READONLY);
  wchar_t tip[200] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.lpszText = tip;
  ASSERT_TRUE(
      SendMessageW(window.form->tooltip(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(tool.uId, reinterpret_cast<UINT_PTR>(list));
  EXPECT_EQ(FromWide(tip), FindControl(layout, ControlId::kFileList).tooltip);

  // Tab walks the controls that take the focus in their order, and round again.
  std::vector<HWND> expected;
  for (const ControlId id : TabOrder(layout)) {
    if (id != ControlId::kPreviewFrame) expected.push_back(window.Control(id));
  }
  HWND at = expected.front();
  for (size_t i = 1; i <= expected.size(); ++i) {
    at = GetNextDlgTabItem(form, at, FALSE);
    EXPECT_EQ(at, expected[i % expected.size()]) << i;
  }
}

// The window opens on the first control of the keyboard order, the read-only pane lets Tab
// and Shift+Tab move on, and the list bears its caption for screen readers.
TEST(MainWindowTest, KeyboardFocusAndListName) {
  ProgramFolder folder;
  WindowUnderTest window(folder);
  const HWND form = window.form->hwnd();
  ShowWindow(form, SW_SHOW);
  SendMessageW(form, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(GetFocus(), window.Control(TabOrder(MainWindowLayout()).front()));

  const HWND pane = window.Control(ControlId::kPreview);
  for (const bool shift : {false, true}) {
    SCOPED_TRACE(shift);
    BYTE keys[256] = {};
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    SetFocus(pane);
    MSG tab{};
    tab.hwnd = pane;
    tab.message = WM_KEYDOWN;
    tab.wParam = VK_TAB;
    IsDialogMessageW(form, &tab);
    EXPECT_EQ(GetFocus(), GetNextDlgTabItem(form, pane, shift));
    EXPECT_NE(GetFocus(), pane);
  }
  BYTE keys[256] = {};
  SetKeyboardState(keys);

  const HWND list = window.Control(ControlId::kFileList);
  const Text caption(kListColumnHeading);
  wchar_t text[100] = {};
  GetWindowTextW(list, text, 100);
  EXPECT_EQ(FromWide(text), caption);
  const HWND label = GetWindow(list, GW_HWNDPREV);
  GetClassNameW(label, text, 100);
  EXPECT_EQ(std::wstring(text), L"Static");
  GetWindowTextW(label, text, 100);
  EXPECT_EQ(FromWide(text), caption);
}

// The first thing a command asked or told the user, or else what the list holds.
Text FirstSign(const FakeUi& ui, const FileList& list) {
  if (!ui.messages.empty()) return ui.messages.front().text;
  if (!ui.prompts.empty()) return ui.prompts.front();
  if (!ui.dialog_requests.empty()) return ui.dialog_requests.front().title;
  return ToText(static_cast<long long>(list.Count())) + u" entries";
}

// Which command each button runs is the controller's; here, that a press reaches it.
TEST(MainWindowTest, ButtonsReachTheController) {
  ProgramFolder folder;
  const std::pair<ControlId, Text> cases[] = {
      {ControlId::kAddFiles, kAddFilesDialogTitle},
      {ControlId::kClearList, u"0 entries"},
  };
  for (const auto& [button, sign] : cases) {
    SCOPED_TRACE(FindControl(MainWindowLayout(), button).name);
    FakeUi ui;
    WindowUnderTest window(folder, &ui);
    if (button == ControlId::kClearList) window.form->list().Append(u"entry");
    window.Click(button);
    EXPECT_EQ(FirstSign(ui, window.form->list()), sign);
  }
}

TEST(MainWindowTest, StartCreatingFoldersMakesTheListedFoldersOnDriveC) {
  const std::filesystem::path root =
      L"C:\\dirloom window test " + std::to_wstring(GetCurrentProcessId());
  TempDir lists;
  const std::wstring first = (root / L"School" / L"Grade 7").wstring();
  const Text list =
      lists.Write("list.txt", ToUtf8(FromWide(first)) + "\r\n" +
                                  ToUtf8(FromWide((root / L"Music").wstring())) + "\\\r\n");
  ProgramFolder folder;
  FakeUi ui;
  WindowUnderTest window(folder, &ui);
  window.form->list().Append(list);
  window.Click(ControlId::kStartCreating);
  EXPECT_EQ(ui.Texts(), std::vector<Text>{u"Done."});
  EXPECT_TRUE(IsFolder(root / L"School" / L"Grade 7"));
  EXPECT_TRUE(IsFolder(root / L"Music"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace dirloom::testing
