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

std::wstring FileBuffer(const Text& file_name, size_t chars) {
  std::wstring buffer(std::max(chars, file_name.size() + 1), L'\0');
  std::copy(file_name.begin(), file_name.end(), buffer.begin());
  return buffer;
}

}  // namespace

Text ShowOpenFileDialog(HWND owner, const OpenFileDialogRequest& request) {
  const std::wstring filter = DialogFilter(request.filter);
  const std::wstring title = ToWide(request.title);
  std::wstring buffer = FileBuffer(request.file_name, kFirstBufferChars);
  for (;;) {
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.size() > 1 ? filter.c_str() : nullptr;
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.Flags = static_cast<DWORD>(request.flags);
    if (GetOpenFileNameW(&dialog)) {
      return OpenFileResult(buffer, (request.flags & OFN_ALLOWMULTISELECT) != 0);
    }
    const DWORD error = CommDlgExtendedError();
    if (error == 0) return Text();  // cancelled
    if (error != FNERR_BUFFERTOOSMALL) {
      throw Failure(u"The open-file dialog cannot be shown (error " +
                    ToText(static_cast<long long>(error)) + u")");
    }
    // The picked names do not fit: the dialog has put the length it needs in the buffer's
    // first character (which cannot tell more than 65535). Ask again with the room.
    const size_t needed = static_cast<size_t>(buffer[0]) + 1;
    buffer = FileBuffer(request.file_name, std::max(buffer.size() * 2, needed));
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

std::wstring DialogFilter(const Text& filter) {
  std::wstring pieces = ToWide(filter);
  std::replace(pieces.begin(), pieces.end(), L'|', L'\0');
  if (pieces.empty() || pieces.back() != L'\0') pieces.push_back(L'\0');
  pieces.push_back(L'\0');
  return pieces;
}

Text OpenFileResult(std::wstring_view buffer, bool several) {
  const size_t first_end = std::min(buffer.find(L'\0'), buffer.size());
  Text result = FromWide(buffer.substr(0, first_end));
  if (!several) return result;
  for (size_t start = first_end + 1; start < buffer.size() && buffer[start] != L'\0';) {
    const size_t end = std::min(buffer.find(L'\0', start), buffer.size());
    result += u'\0';
    result += FromWide(buffer.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

}  // namespace dirloom
