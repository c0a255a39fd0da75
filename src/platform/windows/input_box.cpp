/*
 * Builds a dialog template in memory for a prompt, OK and Cancel buttons and an edit field, then
 * runs it modally with DialogBoxIndirectParamW. The address of a local std::optional<Text> is
 * passed as the init parameter and stored in DWLP_USER at WM_INITDIALOG. Only OK fills it from the
 * edit field, so Cancel leaves it empty. DialogTemplate must write its header first, then exactly
 * as many Item calls as the count given to its constructor.
 */
#include "platform/windows/input_box.h"

#include <vector>

#include "platform/failure.h"
#include "platform/windows/system_message.h"

namespace dirloom {
namespace {

// These ids stay clear of IDOK and IDCANCEL, which the buttons use so that Enter and Esc reach
// InputBoxProc as those commands.
constexpr WORD kPromptId = 100;
constexpr WORD kEditId = 101;

// Atoms of the predefined control classes in a dialog template.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// A dialog template in memory: the header and its items, each item on a 4-byte boundary.
class DialogTemplate {
 public:
  // `items` must equal the number of Item calls that follow, because the dialog manager reads that
  // many items after the header.
  DialogTemplate(const std::wstring& caption, WORD items) {
    Dword(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    Dword(0);  // extended style
    words_.push_back(items);
    Rectangle(0, 0, 260, 92);
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the standard dialog class
    String(caption);
    words_.push_back(8);  // font size in points
    String(L"MS Shell Dlg");
  }

  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD control_class,
            const std::wstring& text) {
    // Each item must start on a 4-byte boundary, and words_ holds 2-byte WORDs, so an odd count
    // gets one pad word. With the caption "Abc", the header is 29 words, so one pad is added; with
    // "Ab" it is 28, so none is added.
    if (words_.size() % 2 != 0) words_.push_back(0);
    Dword(WS_CHILD | WS_VISIBLE | style);
    Dword(0);  // extended style
    Rectangle(x, y, cx, cy);
    words_.push_back(id);
    // 0xFFFF means the next word is a predefined class atom, not a class name string.
    words_.push_back(0xFFFF);
    words_.push_back(control_class);
    String(text);
    words_.push_back(0);  // no creation data
  }

  // The pointer is valid only while this object lives and no words are added, because push_back
  // may reallocate.
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Dword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void Rectangle(short x, short y, short cx, short cy) {
    for (short value : {x, y, cx, cy}) words_.push_back(static_cast<WORD>(value));
  }
  void String(const std::wstring& text) {
    words_.insert(words_.end(), text.begin(), text.end());
    words_.push_back(0);
  }

  std::vector<WORD> words_;
};

// The buffer holds the text length plus the NUL, then is cut to what GetWindowTextW copied. For
// "abc" the buffer has 4 characters, 3 are copied, and the result is "abc".
std::wstring ItemText(HWND dialog, int id) {
  const HWND item = GetDlgItem(dialog, id);
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
  return text;
}

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Keeps the result pointer so that WM_COMMAND can find where to write the entered text.
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      const HWND edit = GetDlgItem(dialog, kEditId);
      SetFocus(edit);
      SendMessageW(edit, EM_SETSEL, 0, -1);
      // FALSE stops the dialog manager from moving the focus to the first tab stop, which would
      // undo the SetFocus and selection above.
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      // The result is written before EndDialog, so it is set by the time DialogBoxIndirectParamW
      // returns.
      if (LOWORD(wparam) == IDOK) {
        auto* entered =
            reinterpret_cast<std::optional<Text>*>(GetWindowLongPtrW(dialog, DWLP_USER));
        *entered = FromWide(ItemText(dialog, kEditId));
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
  }
  // FALSE for unhandled messages leaves them to the dialog manager's default handling.
  return FALSE;
}

}  // namespace

std::optional<Text> ShowInputBox(HWND owner, const Text& caption, const Text& prompt,
                                 const Text& default_text) {
  // Laid out in dialog units: the prompt with the buttons to its right, the field below.
  DialogTemplate box(ToWide(caption), 4);
  box.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 186, 58, kPromptId, kStaticClass, WindowsLines(prompt));
  box.Item(WS_TABSTOP | BS_DEFPUSHBUTTON, 200, 7, 53, 14, IDOK, kButtonClass, L"OK");
  box.Item(WS_TABSTOP | BS_PUSHBUTTON, 200, 25, 53, 14, IDCANCEL, kButtonClass, L"Cancel");
  box.Item(WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 7, 71, 246, 13, kEditId, kEditClass,
           ToWide(default_text));
  // The value stays empty unless OK is pressed; closing the box any other way ends it with
  // IDCANCEL.
  std::optional<Text> entered;
  const INT_PTR shown = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box.get(), owner,
                                                InputBoxProc, reinterpret_cast<LPARAM>(&entered));
  // EndDialog is only called with IDOK or IDCANCEL, so -1 or 0 can only come from a failure to
  // create the box.
  if (shown == -1 || shown == 0) {
    throw Failure(u"The input box cannot be shown (" + SystemMessage(GetLastError()) + u")");
  }
  return entered;
}

}  // namespace dirloom
