#pragma once

#include "filelist/file_list.h"
#include "platform/windows/win32_api.h"
// After the API itself, which it builds on.
#include <commctrl.h>

namespace dirloom {

// The list control of the main window: a report-style list view that shows the entries of
// the file list the commands work on. The control holds no texts of its own (it asks for
// each row it draws), so a hundred thousand entries cost one copy of their paths.
class ListViewFileList : public FileList {
 public:
  // Creates the control as a child of `parent`.
  ListViewFileList(HWND parent, int id);
  // The control keeps a pointer to this object.
  ListViewFileList(const ListViewFileList&) = delete;
  ListViewFileList& operator=(const ListViewFileList&) = delete;

  HWND hwnd() const { return list_; }

  void Append(Text path) override;
  size_t Count() const override { return entries_.Count(); }
  Text ItemText(size_t position) const override { return entries_.ItemText(position); }
  std::optional<size_t> SelectedPosition() const override;
  void Remove(size_t position) override;
  void Clear() override;

  // Adds a column with `heading`, `width` pixels wide.
  void AddColumn(TextView heading, int width);
  int ColumnCount() const;

  // For the parent's WM_NOTIFY: fills in what the control asks about a row.
  void OnGetDispInfo(NMLVDISPINFOW& info) const;

 private:
  static LRESULT CALLBACK FocusFrameProc(HWND list, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR, DWORD_PTR view_pointer);
  void DrawFocusFrame();

  HWND list_;
  MemoryFileList entries_;
  bool framed_ = false;
};

}  // namespace dirloom
