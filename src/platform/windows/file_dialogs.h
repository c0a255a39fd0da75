#pragma once

#include <string_view>
#include <vector>

#include "platform/ui.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

// The open-file dialog, modal to `owner`, with the request's title and type list, the
// read-only box ticked. The picked files' full paths; none on Cancel. Throws Failure when the
// dialog cannot be shown.
std::vector<Text> ShowOpenFileDialog(HWND owner, const PickFilesRequest& request);

// The folder browser, modal to `owner`, with the prompt above the folder tree; only folders
// of the file system can be chosen. The chosen folder's path (a root keeps its closing
// backslash), or an empty text on Cancel.
Text ShowFolderBrowser(HWND owner, const Text& prompt);

// The type list in the form the dialog takes: each label and its patterns (joined by ";"),
// each ended by U+0000, and one more U+0000 at the end.
std::wstring DialogFilter(const std::vector<FileFilter>& filters);

// The full paths in the text the dialog left in its buffer. When several files may be
// picked the buffer holds the folder and each name, each ended by U+0000 and the whole by an
// empty one; a single pick is one full path either way.
std::vector<Text> OpenFileResult(std::wstring_view buffer, bool several);

}  // namespace dirloom
