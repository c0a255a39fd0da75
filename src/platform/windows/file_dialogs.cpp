#include "platform/windows/file_dialogs.h"

#include <cderr.h>
#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "platform/failure.h"
#include "platform/windows/com_scope.h"

namespace dirloom {
namespace {

// Room for some thousand names at first; the dialog says when it needs more.
constexpr size_t kFirstBufferChars = 32768;

// The read-only box ticked, the newer dialog, long names.
constexpr DWORD kDialogFlags = OFN_READONLY | OFN_EXPLORER | OFN_LONGNAMES;

}  // namespace

std::vector<Text> ShowOpenFileDialog(HWND owner, const PickFilesRequest& request) {
  const std::wstring filter = DialogFilter(request.filters);
  const std::wstring title = ToWide(request.title);
  std::wstring buffer(kFirstBufferChars, L'\0');
  for (;;) {
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.size() > 1 ? filter.c_str() : nullptr;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.Flags = kDialogFlags | (request.several ? OFN_ALLOWMULTISELECT : 0);
    if (GetOpenFileNameW(&dialog)) return OpenFileResult(buffer, request.several);
    const DWORD error = CommDlgExtendedError();
    if (error == 0) return {};  // cancelled
    if (error != FNERR_BUFFERTOOSMALL) {
      throw Failure(u"The open-file dialog cannot be shown (error " +
                    ToText(static_cast<long long>(error)) + u")");
    }
    // The picked names do not fit: the dialog has put the length it needs in the buffer's
    // first character (which cannot tell more than 65535). Ask again with the room.
    const size_t needed = static_cast<size_t>(buffer[0]) + 1;
    buffer.assign(std::max(buffer.size() * 2, needed), L'\0');
  }
}

Text ShowFolderBrowser(HWND owner, const Text& prompt) {
  const ComScope com;
  const std::wstring title = WindowsLines(prompt);
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&browse);
  if (item == nullptr) return Text();
  std::wstring path(32768, L'\0');
  const bool has_path =
      SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT);
  CoTaskMemFree(item);
  if (!has_path) return Text();  // a place without a file-system path, as good as Cancel
  path.resize(path.find(L'\0'));
  return FromWide(path);
}

std::wstring DialogFilter(const std::vector<FileFilter>& filters) {
  std::wstring pieces;
  for (const FileFilter& filter : filters) {
    pieces += ToWide(filter.label);
    pieces.push_back(L'\0');
    for (size_t i = 0; i < filter.patterns.size(); ++i) {
      if (i > 0) pieces.push_back(L';');
      pieces += ToWide(filter.patterns[i]);
    }
    pieces.push_back(L'\0');
  }
  pieces.push_back(L'\0');
  return pieces;
}

std::vector<Text> OpenFileResult(std::wstring_view buffer, bool several) {
  const size_t first_end = std::min(buffer.find(L'\0'), buffer.size());
  const Text first = FromWide(buffer.substr(0, first_end));
  if (first.empty()) return {};
  std::vector<Text> paths;
  // Several picked: the folder (a root keeps its closing backslash), then the names.
  for (size_t start = first_end + 1; several && start < buffer.size() && buffer[start] != L'\0';) {
    const size_t end = std::min(buffer.find(L'\0', start), buffer.size());
    const bool closed = first.back() == u'\\';
    paths.push_back(first + (closed ? u"" : u"\\") + FromWide(buffer.substr(start, end - start)));
    start = end + 1;
  }
  if (paths.empty()) paths.push_back(first);
  return paths;
}

}  // namespace dirloom
