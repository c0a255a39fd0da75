#pragma once

#include <string_view>

#include "platform/ui.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

// The open-file dialog, modal to `owner`, with the request's file name, flags, title and
// filter. The result is the Ui port's: empty on Cancel, one full path, or the folder and the
// names separated by U+0000. Throws Failure when the dialog cannot be shown.
Text ShowOpenFileDialog(HWND owner, const OpenFileDialogRequest& request);

// The folder browser, modal to `owner`, with the prompt above the folder tree; only folders
// of the file system can be chosen. The chosen folder's path (a root keeps its closing
// backslash), or an empty text on Cancel.
Text ShowFolderBrowser(HWND owner, const Text& prompt);

// The dialog's filter ("Text|*.txt|All Files (*.*)|*.*|") in the form the dialog takes:
// the same pieces, each ended by U+0000, and one more U+0000 at the end.
std::wstring DialogFilter(const Text& filter);

// The text the dialog left in its buffer, as the result text. When several files may be
// picked the buffer holds the folder and each name, each ended by U+0000 and the whole by
// an empty one; a single pick is one full path either way.
Text OpenFileResult(std::wstring_view buffer, bool several);

}  // namespace dirloom
