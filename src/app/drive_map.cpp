#include "app/drive_map.h"

#include "app/companions.h"
#include "platform/file_queries.h"

namespace dirloom {

PathResolver DriveMapFromSettings(SettingsStore& settings, FileSystem& fs) {
  PathResolver resolver;
#ifndef _WIN32
  const std::string file = ToUtf8(settings.Location(kSettingsApp));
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
    if (folder.empty() || !IsFolder(fs, folder)) continue;
    resolver.MapDrive(letter, folder);
  }
#else
  (void)settings;
  (void)fs;
#endif
  return resolver;
}

}  // namespace dirloom
