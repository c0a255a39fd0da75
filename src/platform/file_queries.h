#pragma once

#include <optional>

#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

// The file exists test: the attributes of the path, a file or a folder, can be read. Never
// fails.
bool FileExists(FileSystem& fs, const Text& path);

// The path names an existing folder. Never fails.
bool IsFolder(FileSystem& fs, const Text& path);

// The name of the first ordinary file (not hidden, not system, not a folder) that a listing
// of `pattern` returns; nothing when there is none or the folder cannot be listed.
std::optional<Text> FirstOrdinaryFile(FileSystem& fs, const Text& pattern);

}  // namespace dirloom
