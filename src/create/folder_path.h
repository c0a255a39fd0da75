#pragma once

#include <string>
#include <vector>

#include "create/list_path.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

// The file system seen through list paths: every path is resolved once into a full native
// path, and the folders on its way are that path's own parents.
struct FolderContext {
  FileSystem& fs;
  const PathResolver& resolver;
  // The path last resolved, and buffers that keep their room from one line to the next, so
  // a run over a long list allocates nothing per line.
  PathResolver::Result resolved = {};
  Text attempt = {};
  std::vector<size_t> waiting = {};
};

// True when the path names an existing folder. Never fails.
bool FolderExists(FolderContext& context, TextView path);

// What became of one CreateFolderPath call, for the run's closing report.
struct CreateReport {
  bool exists_at_end = false;
  // Why not, when it does not exist: the error of the last attempt to create the folder
  // itself, or what stopped its parents from being made (a missing drive, a file in the
  // way, a parent that could not be created).
  std::string reason;
};

// Creates the folder and its missing parents, outermost first. The parent of a path is the
// path before its last separator, once "." and ".." are resolved. Returns whether the last
// creation attempt succeeded; a failure for any reason but a missing parent counts as done.
// Never fails.
bool CreateFolderPath(FolderContext& context, TextView path, CreateReport* report = nullptr);

// The same two for the path that context.resolved holds, so a run resolves each line once.
bool ResolvedFolderExists(FolderContext& context);
bool CreateResolvedFolderPath(FolderContext& context, CreateReport* report = nullptr);

}  // namespace dirloom
