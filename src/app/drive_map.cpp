/*
 * Builds a path resolver from the Drives section of the settings. Outside Windows, each letter A
 * to Z is read upper case first, then lower case, checked as an absolute folder, and mapped or
 * refused with a reason. On Windows nothing is mapped.
 */
#include "app/drive_map.h"

#include "app/companions.h"
#include "create/drive_folder.h"

namespace dirloom {

PathResolver DriveMapFromSettings(SettingsStore& settings, FileSystem& fs) {
  PathResolver resolver;
#ifndef _WIN32
  const std::string file = ToUtf8(settings.Location(kSettingsApp));
  // Unmapped letters get a hint that names the settings file, or says "the settings file" when its
  // location is empty.
  resolver.SetUnmappedDriveHint([file](char letter) {
    return "map it in " + (file.empty() ? std::string("the settings file") : file) +
           ", section [Drives], as " + letter + "=/path";
  });
  for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
    Text folder = settings.Get(kSettingsApp, kDrivesSection, Text(1, letter), Text());
    if (folder.empty()) {
      const char16_t lower = static_cast<char16_t>(letter - u'A' + u'a');
      folder = settings.Get(kSettingsApp, kDrivesSection, Text(1, lower), Text());
    }
    if (folder.empty()) continue;
    const DriveFolder checked = CheckDriveFolder(fs, folder, /*relative_allowed=*/false);
    if (checked.problem.empty()) {
      resolver.MapDrive(letter, checked.folder);
    } else {
      resolver.RefuseDrive(letter, "is mapped to " + ToUtf8(folder) + ", which " + checked.problem);
    }
  }
#else
  (void)settings;
  (void)fs;
#endif
  return resolver;
}

}  // namespace dirloom
