// The list's own gestures on the real window: the file list it keeps, clicks, keys, drops.
#include "window_test_support.h"
// After the API, which it builds on.
#include <shlobj.h>

namespace dirloom::testing {
namespace {

// Reads the first column of a row straight from the control, up to 259 characters plus a
// terminator.
std::wstring RowText(HWND list, int row) {
  wchar_t text[260] = {};
  ListView_GetItemText(list, row, 0, text, 260);
  return text;
}

void Select(HWND list, int row) {
  // Sets selection and focus on the control alone, bypassing the list's own methods.
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// The mouse pressed on a row, as the control gets it: once, or twice for a double-click.
void ClickRow(HWND list, int row, bool twice = false) {
  RECT rect;
  ListView_GetItemRect(list, row, &rect, LVIR_LABEL);
  // Four pixels into the label rectangle, half-way down, so the press lands on the row's text.
  const LPARAM at = MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2);
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(list, WM_LBUTTONUP, 0, at);
  if (!twice) return;
  // A real double-click arrives as down, up, double-click, up, so the control sees one click
  // before the double one.
  SendMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageW(list, WM_LBUTTONUP, 0, at);
}

// What a drag source offers: the file-drop list of `paths`, or only text.
class DragData final : public IDataObject {
 public:
  explicit DragData(std::vector<std::wstring> paths, bool files = true)
      : paths_(std::move(paths)), files_(files) {}

  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    const CLIPFORMAT offered = files_ ? CF_HDROP : CF_UNICODETEXT;
    // Offers one format only, and only as global memory.
    return format->cfFormat == offered && (format->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    // The text object claims CF_UNICODETEXT but has no text to hand out, so GetData fails for it.
    if (QueryGetData(format) != S_OK || !files_) return DV_E_FORMATETC;
    // DROPFILES, then each path ended by U+0000, and one more U+0000 at the end.
    std::wstring names;
    for (const std::wstring& path : paths_) names += path + L'\0';
    // GHND zero-fills the block, which supplies the final terminator and leaves the other
    // DROPFILES fields at zero. Sizes are in two-byte wide characters: names holds each path with
    // its terminator, plus one more. For the single path C:\x, names is 5 characters and 12 bytes
    // follow the header.
    const HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + (names.size() + 1) * 2);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    // The path list starts right after the header, where pFiles points.
    std::copy(names.begin(), names.end(), reinterpret_cast<wchar_t*>(drop + 1));
    GlobalUnlock(memory);
    *medium = STGMEDIUM{TYMED_HGLOBAL, {.hGlobal = memory}, nullptr};
    return S_OK;
  }
  // Lives on the test's stack, and offers nothing else.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // Fixed counts: the object lives on the stack and no Release ever deletes it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  std::vector<std::wstring> paths_;
  bool files_;
};

TEST(ListTest, TheControlShowsTheFileListItKeeps) {
  ProgramFolder folder;
  WindowUnderTest window(folder);
  ListViewFileList& list = window.form->list();
  for (const char16_t* entry : {u"1", u"2", u"3", u"4", u"5"}) list.Append(entry);
  const HWND control = list.hwnd();
  EXPECT_EQ(ListView_GetItemCount(control), 5);
  EXPECT_EQ(RowText(control, 2), L"3");
  EXPECT_EQ(list.SelectedPosition(), std::nullopt);
  Select(control, 3);
  // Row 3 counted from zero is position 4, because the list's positions start at 1.
  EXPECT_EQ(list.SelectedPosition(), 4u);
  // Removes position 3, the entry "3".
  list.Remove(3);
  EXPECT_EQ(list.Texts(), (std::vector<Text>{u"1", u"2", u"4", u"5"}));
  EXPECT_EQ(RowText(control, 2), L"4");
  EXPECT_EQ(list.SelectedPosition(), 3u);  // the selection moves up with its entry
  // Four entries are left, so position 5 is out of range.
  EXPECT_THROW(list.Remove(5), std::out_of_range);
  list.Clear();
  EXPECT_EQ(ListView_GetItemCount(control), 0);
  EXPECT_EQ(list.SelectedPosition(), std::nullopt);
  list.Append(u"after");
  // After Clear, positions restart at 1.
  EXPECT_EQ(list.ItemText(1), u"after");
}

TEST(ListTest, ClickPreviewsWhileDoubleClickAndDeleteRemove) {
  ProgramFolder folder;
  TempDir lists;
  // One line ends with LF and the other with CRLF.
  const Text a = lists.Write("a.txt", "C:\\a\nC:\\b\r\n");
  const Text empty = lists.Write("empty.txt", "");
  WindowUnderTest window(folder);
  window.form->Load();
  ListViewFileList& list = window.form->list();
  // Rows 1 and 3 are the empty file.
  for (const Text& entry : {a, empty, a, empty}) list.Append(entry);
  const HWND control = list.hwnd();
  const HWND pane = window.Control(ControlId::kPreview);
  const auto preview = [&] {
    wchar_t text[64] = {};
    GetWindowTextW(pane, text, 64);
    return std::wstring(text);
  };

  ClickRow(control, 1);
  EXPECT_EQ(preview(), L"empty file");
  ClickRow(control, 0);
  EXPECT_EQ(preview(), L"C:\\a\r\nC:\\b\r\n");  // every line break as the pane breaks lines
  // The double-click removes row 1, and the preview keeps the text from the click before it.
  ClickRow(control, 1, true);                   // previewed, then removed
  EXPECT_EQ(list.Texts(), (std::vector<Text>{a, a, empty}));
  EXPECT_EQ(preview(), L"empty file");
  Select(control, 0);
  SendMessageW(control, WM_KEYDOWN, 'A', 0);  // other keys remove nothing
  // Delete removes the selected row 0.
  SendMessageW(control, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(list.Texts(), (std::vector<Text>{a, empty}));
  EXPECT_EQ(preview(), L"empty file");
}

TEST(ListTest, TakesDroppedFilesAndFoldersAndRefusesOtherData) {
  ProgramFolder folder;
  TempDir tree;
  const Text picture = tree.Write("photo.png", "x");
  tree.Write("dir/a.txt", "x");
  tree.Write("dir/~lock.txt", "x");
  tree.Write("dir/sub/b.txt", "x");
  WindowUnderTest window(folder);
  ListViewFileList& list = window.form->list();
  list.Append(u"earlier");
  IDropTarget& target = window.form->drop_target();
  // The list is the window's drop target.
  EXPECT_EQ(RegisterDragDrop(list.hwnd(), &target), DRAGDROP_E_ALREADYREGISTERED);

  struct Case {
    bool files;
    DWORD allowed;
    DWORD answered;
  } const cases[] = {
      {false, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_NONE},
      {true, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, DROPEFFECT_COPY},
      {true, DROPEFFECT_LINK | DROPEFFECT_MOVE, DROPEFFECT_LINK},
      {true, DROPEFFECT_MOVE, DROPEFFECT_NONE},  // a move would take the user's files away
  };
  for (const Case& c : cases) {
    DragData text({L"C:\\test\\newfolder1"}, false);
    // A folder path with a trailing backslash, alongside a single file.
    DragData files({ToWide(picture), ToWide(tree.Native("dir")) + L"\\"});
    IDataObject* data = c.files ? static_cast<IDataObject*>(&files) : &text;
    DWORD effect = c.allowed;
    // Effect is reset to the allowed set before each call, because the target overwrites it with
    // its answer.
    target.DragEnter(data, MK_LBUTTON, {0, 0}, &effect);
    EXPECT_EQ(effect, c.answered);
    effect = c.allowed;
    target.DragOver(MK_LBUTTON, {1, 1}, &effect);
    EXPECT_EQ(effect, c.answered);
    target.DragLeave();
  }
  // Drags that end in DragLeave add nothing, so only "earlier" remains.
  EXPECT_EQ(list.Count(), 1u);

  DragData files({ToWide(picture), ToWide(tree.Native("dir")) + L"\\"});
  DWORD effect = DROPEFFECT_COPY;
  target.DragEnter(&files, MK_LBUTTON, {0, 0}, &effect);
  target.Drop(&files, 0, {0, 0}, &effect);
  EXPECT_EQ(effect, DROPEFFECT_COPY);
  // The folder is replaced by the files under it, subfolders included, and ~lock.txt is left out.
  // All of them follow the existing entry.
  EXPECT_EQ(list.Texts(), (std::vector<Text>{u"earlier", picture, tree.Native("dir/a.txt"),
                                             tree.Native("dir/sub/b.txt")}));
}

}  // namespace
}  // namespace dirloom::testing
