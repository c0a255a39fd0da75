#pragma once

#include "create/creation_run.h"
#include "filelist/file_list.h"
#include "platform/error_report.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/ui.h"

namespace dirloom {

// "Start Creating Folders" from the window: the creation run over the list's entries, with
// the drive map from the settings and the help page beside the program; failed steps go to
// `reporter`.
CreationRunResult StartCreatingFolders(const FileList& list, FileSystem& fs,
                                       SettingsStore& settings, Ui& ui, Reporter& reporter,
                                       Shell& shell, const Text& program_folder);

}  // namespace dirloom
