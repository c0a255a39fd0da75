#pragma once

#include "create/list_path.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"

namespace dirloom {

// The drive map of the desktop program, from the settings section "Drives": the key is the
// drive letter, the value the host folder ("C" = "/srv/c-drive"). A value that is not an
// existing folder maps nothing, so that drive behaves like a missing one. Windows paths are
// native, so there the map stays empty.
PathResolver DriveMapFromSettings(SettingsStore& settings, FileSystem& fs);

}  // namespace dirloom
