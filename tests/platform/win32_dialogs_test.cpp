// The Ui port's boxes on Win32: real modal boxes driven from a timer that their own message
// loop runs, and the texts handed to and taken from the dialogs.
#include <gtest/gtest.h>

#include <functional>

#include "platform/windows/file_dialogs.h"
#include "platform/windows/win32_ui.h"

namespace dirloom {
namespace {

std::function<void(HWND)> box_action;

// Hands the box, once it is open and active, to box_action.
void CALLBACK DriveBox(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = GetActiveWindow();
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  std::exchange(box_action, nullptr)(box);
}

void WhenBoxOpens(std::function<void(HWND)> action) {
  box_action = std::move(action);
  SetTimer(nullptr, 0, 20, DriveBox);
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// True when one of the box's controls of the class shows the text.
bool Shows(HWND box, const wchar_t* class_name, const std::wstring& text) {
  for (HWND control = nullptr; (control = FindWindowExW(box, control, class_name, nullptr));) {
    if (TextOf(control) == text) return true;
  }
  return false;
}

void Press(HWND box, int button) { SendMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0); }

template <size_t N>  // literals that hold U+0000
std::wstring Wide(const wchar_t (&text)[N]) {
  return std::wstring(text, N - 1);
}

TEST(Win32UiTest, MessageBoxShowsTheTextAndReturnsThePressedButton) {
  Win32WindowPointer pointer;
  Win32Ui win32_ui(nullptr, &pointer);
  Ui& ui = win32_ui;  // as the commands see it
  struct Case {
    MessageKind kind;
    Text caption;
    int button;
    Answer answer;
  } const cases[] = {{MessageKind::kQuestion, u"", IDNO, Answer::kNo},
                     {MessageKind::kWarning, u"Application Error", IDOK, Answer::kOk}};
  for (const Case& c : cases) {
    std::wstring caption;
    bool shows_text = false;
    WhenBoxOpens([&](HWND box) {
      caption = TextOf(box);
      shows_text = Shows(box, L"Static", L"Line one\r\nLine two\r\nthree");
      Press(box, c.button);
    });
    EXPECT_EQ(ui.MessageBox(u"Line one\rLine two\r\nthree", c.kind, c.caption), c.answer);
    EXPECT_EQ(caption, c.caption.empty() ? L"Dirloom" : ToWide(c.caption));
    EXPECT_TRUE(shows_text);
  }
}

TEST(Win32UiTest, InputBoxOffersTheDefaultSelectedAndReturnsTheEntry) {
  Win32WindowPointer pointer;
  Win32Ui win32_ui(nullptr, &pointer);
  Ui& ui = win32_ui;  // as the commands see it
  struct Case {
    const wchar_t* typed;  // null: the default stays
    int button;
    Text answer;
  } const cases[] = {{L"doc", IDOK, u"doc"}, {nullptr, IDOK, u"txt"}, {L"doc", IDCANCEL, u""}};
  for (const Case& c : cases) {
    std::wstring shown;
    DWORD selection[2] = {};
    WhenBoxOpens([&](HWND box) {
      const HWND edit = FindWindowExW(box, nullptr, L"Edit", nullptr);
      shown = TextOf(box) + L"|" + TextOf(edit);
      if (!Shows(box, L"Static", L"Extension:\r\n\r\n(* for all)")) shown += L"|no prompt";
      SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selection[0]),
                   reinterpret_cast<LPARAM>(&selection[1]));
      EXPECT_EQ(GetFocus(), edit);
      if (c.typed != nullptr) SetWindowTextW(edit, c.typed);
      Press(box, c.button);
    });
    EXPECT_EQ(ui.InputBox(u"Extension:\r\r(* for all)", u"txt"), c.answer);
    EXPECT_EQ(shown, L"Dirloom|txt");
    EXPECT_EQ(selection[0], 0u);  // all of the default is selected
    EXPECT_EQ(selection[1], 3u);
  }
}

TEST(Win32UiTest, TextsForAndFromTheDialogs) {
  EXPECT_EQ(WindowsLines(u"a\rb\r\nc\r"), L"a\r\nb\r\nc\r\n");
  EXPECT_EQ(DialogFilter({{u"All Files (*.*)", {u"*.*"}}}), Wide(L"All Files (*.*)\0*.*\0\0"));
  EXPECT_EQ(DialogFilter({{u"Text", {u"*.txt", u"*.log"}}, {u"All", {u"*.*"}}}),
            Wide(L"Text\0*.txt;*.log\0All\0*.*\0\0"));

  struct Case {
    std::wstring buffer;
    bool several;
    std::vector<Text> paths;
  } const cases[] = {
      {Wide(L"\0\0\0"), true, {}},  // cancelled
      {Wide(L"C:\\dir\\a.txt\0\0\0"), true, {u"C:\\dir\\a.txt"}},
      {Wide(L"C:\\dir\0a.txt\0b c.txt\0\0"), true, {u"C:\\dir\\a.txt", u"C:\\dir\\b c.txt"}},
      {Wide(L"C:\\\0a.txt\0b.txt\0\0"), true, {u"C:\\a.txt", u"C:\\b.txt"}},  // a root
      // With one pick allowed, what follows the path is left over from the request.
      {Wide(L"C:\\a.txt\0old name\0\0"), false, {u"C:\\a.txt"}},
  };
  for (const Case& c : cases) EXPECT_EQ(OpenFileResult(c.buffer, c.several), c.paths);
}

}  // namespace
}  // namespace dirloom
