#pragma once

#include "create/list_path.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"

namespace dirloom {

// The drive map of the desktop program, from the settings section "Drives": the key is the
// drive letter, the value the host folder ("C" = "/srv/c-drive", "D" = "~/d-drive"). A
// value that is not a full path to an existing folder maps nothing, so that drive behaves
// like a missing one, and its paths say which folder it is and why it cannot be used.
// Windows paths are native, so there the map stays empty.
PathResolver DriveMapFromSettings(SettingsStore& settings, FileSystem& fs);

}  // namespace dirloom
