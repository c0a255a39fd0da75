// Start-up, the splash, the pointer cues and the end of the program, on the real window.
#include "platform/windows/registry_settings_store.h"
#include "window_test_support.h"

namespace dirloom::testing {
namespace {

// The background and text colours the window gives `control` to paint with.
std::pair<COLORREF, COLORREF> PaintOf(HWND form, HWND control) {
  // Sends WM_CTLCOLORSTATIC as the system does before painting a static control. The handler
  // returns the brush and may set the text colour on the DC, so the text colour is read from that
  // same DC before it is released.
  const HDC dc = GetDC(form);
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  LOGBRUSH paint{};
  GetObjectW(brush, sizeof(paint), &paint);
  const COLORREF text = GetTextColor(dc);
  ReleaseDC(form, dc);
  return {paint.lbColor, text};
}

// The pointer moving over `control`; the pointer shown then.
HCURSOR MoveOver(HWND control) {
  // Clearing the cursor first means GetCursor afterwards reports only what this WM_SETCURSOR
  // chose, not one left over from an earlier call.
  SetCursor(nullptr);
  // The lParam carries the hit-test code HTCLIENT and the mouse message that caused it, as the
  // system sends them when the pointer moves over a client area.
  SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST(StartupTest, FormLoadSetsUpTheWindowWithOrWithoutTheSkin) {
  for (const bool skinned : {false, true}) {
    SCOPED_TRACE(skinned);
    ProgramFolder folder;
    // Writing this file into the program folder before the window is built makes the skinned case.
    // The frame is then expected to paint in button-face colours instead of black on white.
    if (skinned) folder.dir.Write("x/o.cjs", "skin");
    folder.AddHandPointer();
    WindowUnderTest window(folder);
    const HWND form = window.form->hwnd();
    const HWND frame = window.Control(ControlId::kPreviewFrame);
    // Load must run before the checks, because the colours, title, icon, pointer image and list
    // column are all expected as Load leaves them.
    window.form->Load();

    const std::pair<COLORREF, COLORREF> face{GetSysColor(COLOR_BTNFACE),
                                             GetSysColor(COLOR_BTNTEXT)};
    const std::pair<COLORREF, COLORREF> white{RGB(255, 255, 255), RGB(0, 0, 0)};
    EXPECT_EQ(PaintOf(form, frame), skinned ? face : white);
    EXPECT_EQ(PaintOf(form, window.Control(ControlId::kPreview)).first, GetSysColor(COLOR_WINDOW));

    wchar_t text[32] = {};
    GetWindowTextW(form, text, 32);
    EXPECT_EQ(std::wstring(text), L"Dirloom");
    EXPECT_NE(SendMessageW(form, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(GetWindowTextLengthW(window.Control(ControlId::kPreview)), 0);
    EXPECT_NE(window.form->pointer().custom_image(), nullptr);
    const HWND list = window.Control(ControlId::kFileList);
    EXPECT_EQ(window.form->list().ColumnCount(), 1);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = 32;
    ListView_GetColumn(list, 0, &column);
    EXPECT_EQ(FromWide(text), kListColumnHeading);
    // The column width is kept in twips, so it is converted at 96 DPI to match the pixels the
    // window set.
    EXPECT_EQ(ListView_GetColumnWidth(list, 0), TwipsToPixels(kListColumnWidth, 96));
    // Centred on its monitor, by its outer size.
    RECT outer;
    GetWindowRect(form, &outer);
    MONITORINFO monitor{sizeof(monitor), {}, {}, 0};
    GetMonitorInfoW(MonitorFromWindow(form, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    // Centred means the sums of opposite edges match. For example, left 100 plus right 900 equals
    // screen 0 plus 1000. The tolerance of 1 allows for the pixel lost when an odd difference is
    // halved.
    EXPECT_LE(std::abs(outer.left + outer.right - screen.left - screen.right), 1);
    EXPECT_LE(std::abs(outer.top + outer.bottom - screen.top - screen.bottom), 1);
  }
}

TEST(StartupTest, PointerCuesShowTheHandOverButtonsAndKeepTheHourglass) {
  for (const bool hand_file : {true, false}) {
    SCOPED_TRACE(hand_file);
    ProgramFolder folder;
    if (hand_file) folder.AddHandPointer();
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    const HWND list = window.Control(ControlId::kFileList);
    // Without the cursor file the custom pointer falls back to the standard arrow, so the arrow is
    // what is expected over a button.
    const HCURSOR hand =
        hand_file ? form.pointer().custom_image() : LoadCursorW(nullptr, IDC_ARROW);
    const HWND elsewhere[] = {form.hwnd(), list, ListView_GetHeader(list),
                              window.Control(ControlId::kPreview)};
    // Each round moves onto the button and then off onto another control, so the switch to custom
    // and back to default is checked every time, not only once.
    for (const HWND other : elsewhere) {
      EXPECT_EQ(MoveOver(window.Control(ControlId::kAddFiles)), hand);
      EXPECT_EQ(form.pointer().kind(), PointerKind::kCustom);
      MoveOver(other);
      EXPECT_EQ(form.pointer().kind(), PointerKind::kDefault);
    }
    // Once the hourglass is set through the Ui, moving over any control, button or not, must keep
    // both the wait cursor and its kind.
    form.ui().SetMousePointer(PointerKind::kHourglass);
    const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
    for (const HWND control : {window.Control(ControlId::kHelp), list, form.hwnd()}) {
      EXPECT_EQ(MoveOver(control), wait);
      EXPECT_EQ(form.pointer().kind(), PointerKind::kHourglass);
    }
  }
}

TEST(StartupTest, SplashShowsUnlessToldNotToAndKeepsTheChoiceInTheRegistry) {
  const std::wstring key = SettingsKeyPath(kSettingsApp, kSettingsSection);
  // Removing the stored value first lets the splash show. It is removed again at the end, so every
  // run starts from the same registry.
  RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"ShowAgain");
  RegistrySettingsStore settings;
  ProgramFolder folder;
  folder.AddSplashPicture();
  WindowUnderTest window(folder, nullptr, &settings);
  Splash& splash = window.form->splash();
  // The picture is 420 x 240 pixels. PlanSplash takes its size in twips, so the expected height
  // and check-box top come from that plan, converted back at 96 DPI.
  const SplashGeometry plan = PlanSplash({PixelsToTwips(420, 96), PixelsToTwips(240, 96)});
  bool visible = false;
  RECT size{};
  PixelRect check{};
  std::vector<Text> stored;  // after each click of the check box
  HWND focused = nullptr;
  // The splash wait runs this instead of sleeping, so these checks see the splash while it is up.
  // After Load the splash must be hidden again.
  window.during_wait = [&] {
    visible = IsWindowVisible(splash.hwnd());
    GetWindowRect(splash.hwnd(), &size);
    check = RectIn(splash.hwnd(), splash.show_again());
    focused = GetFocus();
    // A click, then Space on the focused check box, then a click again.
    for (int i = 0; i < 3; ++i) {
      // The middle press is Space, as key down then key up, on whichever control had the focus.
      // The stored values 1, 0, 1 show that each press toggles the box and writes the setting at
      // once.
      if (i == 1) {
        SendMessageW(focused, WM_KEYDOWN, VK_SPACE, 0);
        SendMessageW(focused, WM_KEYUP, VK_SPACE, 0);
      } else {
        SendMessageW(splash.show_again(), BM_CLICK, 0, 0);
      }
      stored.push_back(settings.Get(kSettingsApp, kSettingsSection, u"ShowAgain", u""));
    }
  };
  window.form->Load();
  // Exactly one wait of kSplashSeconds shows the splash was held once, for its set time.
  EXPECT_EQ(window.waits, std::vector<double>{kSplashSeconds});
  EXPECT_TRUE(visible);
  EXPECT_FALSE(IsWindowVisible(splash.hwnd()));
  // The width must equal the picture's 420 pixels. The height is whatever the plan gives,
  // converted at 96 DPI.
  EXPECT_EQ(size.right - size.left, 420);
  EXPECT_EQ(size.bottom - size.top, TwipsToPixels(plan.image.height, 96));
  EXPECT_EQ(check.top, TwipsToPixels(plan.check_top, 96));
  EXPECT_EQ(stored, (std::vector<Text>{u"1", u"0", u"1"}));
  EXPECT_EQ(focused, splash.show_again());
  // Screen readers name the picture by its control's text.
  wchar_t name[100] = {};
  GetWindowTextW(splash.picture(), name, 100);
  EXPECT_EQ(FromWide(name), FindControl(SplashLayout(), ControlId::kPicture).text);

  // Ticked: the next start shows no splash.
  WindowUnderTest next(folder, nullptr, &settings);
  next.form->Load();
  // The last stored value was 1, and with it the second window records no wait, so Load skipped
  // the splash.
  EXPECT_TRUE(next.waits.empty());
  RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"ShowAgain");
}

TEST(StartupTest, ClosingTheWindowEndsTheProgram) {
  ProgramFolder folder;
  WindowUnderTest window(folder);
  const HWND splash = window.form->splash().hwnd();
  // Closing must destroy the splash window too, even though it was never shown, and post WM_QUIT
  // so that a message loop would end.
  SendMessageW(window.form->hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window.form->hwnd()));
  EXPECT_FALSE(IsWindow(splash));
  MSG quit;
  // PM_REMOVE takes the quit message off the thread's queue, so it cannot end a loop in a later
  // test.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
}  // namespace dirloom::testing
