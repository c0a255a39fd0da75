#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// Yes when the path's attributes cannot be read: a missing file, an unreachable one, or a
// name the file system refuses. A folder passes. Never fails.
bool HasBadFileName(FileSystem& fs, const Text& path);

// Tells the user that `path` was refused, in a box with only OK and no icon, with the
// system's `reason` (that the file does not exist, say) when there is one.
void ShowRefusal(Ui& ui, const Text& path, const std::string& reason = {});
Text RefusalMessage(const Text& path, const std::string& reason = {});

// Repairs the doubled separator that joining a root folder with "\" + name leaves: every
// ":\\" becomes ":\" on Windows, every "//" becomes "/" elsewhere.
Text RootFix(Text path);

}  // namespace dirloom
