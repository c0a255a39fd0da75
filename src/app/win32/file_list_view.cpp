#include "app/win32/file_list_view.h"

#include <algorithm>
#include <utility>

#include "app/win32/look.h"

namespace dirloom {

ListViewFileList::ListViewFileList(HWND parent, int id)
    : list_(CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL |
                                LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                            0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            nullptr, nullptr)) {
  ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  SetWindowSubclass(list_, FocusFrameProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

// A focused list without a focused row draws no focus at all, and the window opens with the
// focus here: a dotted frame round the rows' area shows where it is.
LRESULT CALLBACK ListViewFileList::FocusFrameProc(HWND list, UINT message, WPARAM wparam,
                                                  LPARAM lparam, UINT_PTR, DWORD_PTR view_pointer) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(list, nullptr, TRUE);
      break;
    case WM_PAINT: {
      const LRESULT result = DefSubclassProc(list, message, wparam, lparam);
      reinterpret_cast<ListViewFileList*>(view_pointer)->DrawFocusFrame();
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(list, FocusFrameProc, 0);
      break;
    default:
      break;
  }
  return DefSubclassProc(list, message, wparam, lparam);
}

void ListViewFileList::DrawFocusFrame() {
  const bool wanted = GetFocus() == list_ && ListView_GetNextItem(list_, -1, LVNI_FOCUSED) < 0;
  if (!wanted) {
    // A row painted since keeps only part of the frame: the whole list is painted anew.
    if (std::exchange(framed_, false)) InvalidateRect(list_, nullptr, TRUE);
    return;
  }
  framed_ = true;
  RECT area;
  GetClientRect(list_, &area);
  RECT header;
  if (GetWindowRect(ListView_GetHeader(list_), &header)) area.top += header.bottom - header.top;
  // Drawn, not inverted as DrawFocusRect does, so that drawing it twice changes nothing.
  LOGBRUSH ink{BS_SOLID, GetSysColor(COLOR_WINDOWTEXT), 0};
  const UniqueGdiObject<HPEN> pen(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &ink, 0, nullptr));
  const HDC dc = GetDC(list_);
  const HGDIOBJ old_pen = SelectObject(dc, pen.get());
  const HGDIOBJ old_brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, area.left, area.top, area.right, area.bottom);
  SelectObject(dc, old_brush);
  SelectObject(dc, old_pen);
  ReleaseDC(list_, dc);
}

void ListViewFileList::Append(Text path) {
  entries_.Append(std::move(path));
  // Rows already shown stay as they are; the new one is drawn when it comes into view.
  ListView_SetItemCountEx(list_, static_cast<int>(entries_.Count()),
                          LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
}

std::optional<size_t> ListViewFileList::SelectedPosition() const {
  const int row = ListView_GetNextItem(list_, -1, LVNI_SELECTED);
  if (row < 0 || static_cast<size_t>(row) >= entries_.Count()) return std::nullopt;
  return static_cast<size_t>(row) + 1;
}

void ListViewFileList::Remove(size_t position) {
  entries_.Remove(position);  // checks the position
  // The control moves the selection and the rows after it up with the entries.
  ListView_DeleteItem(list_, static_cast<int>(position - 1));
}

void ListViewFileList::Clear() {
  entries_.Clear();
  ListView_DeleteAllItems(list_);
}

void ListViewFileList::AddColumn(TextView heading, int width) {
  std::wstring text = ToWide(heading);
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = text.data();
  column.cx = width;
  ListView_InsertColumn(list_, ColumnCount(), &column);
}

int ListViewFileList::ColumnCount() const { return Header_GetItemCount(ListView_GetHeader(list_)); }

void ListViewFileList::OnGetDispInfo(NMLVDISPINFOW& info) const {
  LVITEMW& item = info.item;
  if (!(item.mask & LVIF_TEXT) || item.pszText == nullptr || item.cchTextMax <= 0) return;
  const auto row = static_cast<size_t>(item.iItem);
  if (item.iItem < 0 || row >= entries_.Count() || item.iSubItem != 0) {
    item.pszText[0] = L'\0';
    return;
  }
  const Text& text = entries_.entries()[row];
  const size_t length = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
  std::copy_n(text.begin(), length, item.pszText);
  item.pszText[length] = L'\0';
}

}  // namespace dirloom
