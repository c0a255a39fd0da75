#pragma once

#include <optional>
#include <vector>

#include "filelist/file_list.h"
#include "platform/error_report.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// What the commands that grow and shrink the file list work with. The main window forwards
// its events to the functions below.
struct ListCommandContext {
  FileSystem& fs;
  Ui& ui;
  Reporter& reporter;  // where failed steps are told
  Shell& shell;
  SettingsStore& settings;
  FileList& list;
  Text program_folder;
};

inline constexpr char16_t kAddFilesDialogTitle[] =
    u"Add File(s) - Hold Ctrl to select multiple files";

inline constexpr char16_t kExtensionPrompt[] =
    u"Enter file extension to load:\r\r(* for all files, txt for all txt files, doc for all "
    u"doc files, etc.)";
inline constexpr char16_t kExtensionDefault[] = u"txt";
inline constexpr char16_t kExtensionKey[] = u"Extension";
inline constexpr char16_t kFolderPrompt[] = u"Please select folder:";

inline constexpr char16_t kOpenSamplesQuestion[] =
    u"Would you like this software to open the folder where these sample files are stored (so "
    u"that you can view them before working with them)?";
// The shell's working folder when it opens the sample folder.
inline constexpr char16_t kSamplesWorkingFolder[] = u"C:\\";

// "Add Text File(s)": appends the files picked in the open-file dialog, refusing those whose
// attributes cannot be read.
void AddTextFiles(ListCommandContext& context);

// "Add All Text File(s) In Folder": asks for an extension and a folder, then appends every
// file with that extension in the folder's tree.
void AddFolderFiles(ListCommandContext& context);

// The scan of "Add All Text File(s) In Folder": every file of `folder`'s tree with the
// extension `answer`, under the hourglass. Returns the number of error reports shown.
int AddFolderFiles(ListCommandContext& context, const Text& folder, const Text& answer);

// "Clear List".
void ClearList(ListCommandContext& context);

// "Load Sample/Example Files": appends the files beside the program in "Samples" and offers
// to open that folder.
void LoadSamples(ListCommandContext& context);

// A drop on the list: a file is appended as dropped, a folder adds every file of its tree
// except names starting with "~". Returns the number of error reports shown.
int DropPaths(ListCommandContext& context, const std::vector<Text>& paths);

// The drop's folder test: a listing of `path` for plain files and folders names it (so a
// hidden or system folder fails), and its attributes mark a folder. Raises Failure when
// `path` cannot be examined.
bool IsDroppedFolder(FileSystem& fs, const Text& path);

// A click on the list: the text the preview pane is to show for the selected entry, or
// nothing when the pane is to stay as it is (no entry selected, or the file could not be
// read, which is reported).
std::optional<Text> PreviewSelected(ListCommandContext& context);

// A double-click or the Delete key: removes the selected entry. Any failure, including no
// selection, is ignored without a word.
void RemoveSelected(FileList& list);

}  // namespace dirloom
