/*
 * Runs folder creation over the list's texts, with paths resolved through the drive map kept in
 * the settings and the help page found from the program folder.
 */
#include "app/start_creating.h"

#include "app/companions.h"
#include "app/drive_map.h"

namespace dirloom {

CreationRunResult StartCreatingFolders(const FileList& list, FileSystem& fs,
                                       SettingsStore& settings, Ui& ui, Reporter& reporter,
                                       Shell& shell, const Text& program_folder) {
  const PathResolver resolver = DriveMapFromSettings(settings, fs);
  CreationContext context{fs, resolver, ui, reporter, shell, HelpPagePath(program_folder)};
  return RunCreation(list.Texts(), context);
}

}  // namespace dirloom
