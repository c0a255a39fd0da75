#pragma once

#include "filelist/add_folder.h"
#include "filelist/file_list.h"
#include "platform/error_report.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// How one command scans a folder tree into the list.
struct FolderScan {
  Text pattern;           // the files to take, such as "*.txt" or "*.*"
  bool root_fix = false;  // repair the doubled separator that a root folder leaves
  // The line labels that the command's error reports name.
  int gather_label = 0;  // gathering the folders
  int list_label = 0;    // listing one folder's files
  int append_label = 0;  // appending one file
};

// Appends every file of `folder` and of all folders below it whose name matches the scan's
// pattern and does not start with "~": the folder's own files first, then level by level,
// each folder's names in the listing's order. Folders that cannot be listed are skipped and
// named in one report for the gathering and one for the file listings; the rest is kept.
void AppendFolderTree(FileSystem& fs, const LetEventsRun& let_events_run, FileList& list,
                      StepRunner& steps, const Text& folder, const FolderScan& scan);

}  // namespace dirloom
