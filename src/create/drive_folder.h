#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

struct DriveFolder {
  Text folder;          // as it is used: a leading "~" expanded to the home folder
  std::string problem;  // why it cannot be used ("is not a folder (...)"); empty when it can
};

// Checks the host folder that a drive letter is mapped to. "~" or "~/..." at its start
// stands for the home folder. A relative folder is taken under the current folder where
// `relative_allowed` (a command line); elsewhere (a settings file, which has no current
// folder of its own) it is refused.
DriveFolder CheckDriveFolder(FileSystem& fs, const Text& written, bool relative_allowed);

}  // namespace dirloom
