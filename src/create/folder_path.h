#pragma once

#include <string>

#include "create/list_path.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

// The file system seen through list paths: every query resolves the path first.
struct FolderContext {
  FileSystem& fs;
  const PathResolver& resolver;
  // Each path is resolved into this, so a run over a long list allocates no string per line.
  PathResolver::Result resolved = {};
};

// True when the path names an existing folder. Never fails.
bool FolderExists(FolderContext& context, TextView path);

// What became of one CreateFolderPath call, for the run's closing report.
struct CreateReport {
  bool exists_at_end = false;
  std::string reason;  // why not, when it does not exist
};

// Creates the folder and its missing parents, outermost first. The parent of a path is
// the text before its last separator. Returns whether the last creation attempt
// succeeded; a failure for any reason but a missing parent counts as done. Never fails.
bool CreateFolderPath(FolderContext& context, TextView path, CreateReport* report = nullptr);

}  // namespace dirloom
