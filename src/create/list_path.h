#pragma once

#include <map>
#include <string>

#include "platform/text.h"

namespace dirloom {

// Turns the folder paths that folder-list files hold, which are written with drive letters
// and backslashes, into native paths. On Windows they are native already, except on a
// drive that was mapped, which goes under its folder. Elsewhere a drive letter goes through
// the drive map, "\rest" is under "/", and a relative path stays relative to the current
// directory.
class PathResolver {
 public:
  enum class Status { kOk, kUnmappedDrive, kInvalid };

  struct Result {
    Status status = Status::kOk;
    Text native;         // with kOk
    std::string reason;  // otherwise
  };

  // Maps drive `letter` (either case) onto a host folder.
  void MapDrive(char16_t letter, Text host_folder);
  bool HasDrives() const { return !drives_.empty(); }

  Result Resolve(TextView list_path) const;
  // The same into `result`, whose strings keep their room: a run resolves every line of a
  // list, and a buffer used again allocates nothing per line.
  void Resolve(TextView list_path, Result* result) const;

 private:
  std::map<char16_t, Text> drives_;
};

// True when the path begins with a drive letter and a colon.
bool HasDriveLetter(TextView path);

}  // namespace dirloom
