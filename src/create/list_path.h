#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/name_rules.h"
#include "platform/text.h"

namespace dirloom {

// Turns the folder paths that folder-list files hold, which are written with drive letters
// and backslashes, into full native paths with "." and ".." resolved, as the system itself
// resolves them when it opens a path (by the text alone: links are not followed). On
// Windows a list path is native already, except on a drive that was mapped, which goes
// under its folder. Elsewhere a drive letter goes through the drive map, "\rest" is under
// "/", and a relative path is under the current folder.
class PathResolver {
 public:
  enum class Status { kOk, kUnmappedDrive, kInvalid };

  struct Result {
    Status status = Status::kOk;
    // With kOk: the full native path, without a closing separator unless it is a root
    // ("/", "C:\").
    Text native;
    // With kOk: how many units of `native` are its root, which is never created and which
    // ".." never leaves: "/", "C:\", "\\server\share" or the folder of a mapped drive.
    size_t root = 0;
    char16_t drive = 0;   // the drive letter the list path starts with, upper case; or 0
    bool mapped = false;  // that drive goes to a folder of the drive map
    std::string reason;   // why not, when the status is not kOk
  };

  // Maps drive `letter` (either case) onto a host folder.
  void MapDrive(char16_t letter, Text host_folder);
  bool HasDrives() const { return !drives_.empty(); }
  // Drive `letter` is mapped to a folder that cannot be used: its paths fail as on an
  // unmapped drive, with the reason "drive X: " and `problem` ("is mapped to /x, which ...").
  void RefuseDrive(char16_t letter, std::string problem);

  // Relative paths are taken under `folder` from now on; until it is set, under the
  // process's current folder at the time.
  void SetCurrentFolder(Text folder) { current_folder_ = std::move(folder); }
  const Text& current_folder() const { return current_folder_; }

  // How the reason for a path on an unmapped drive tells the user to map it, given the
  // drive's letter: the command line and the window keep their drive maps in different
  // places.
  using Hint = std::function<std::string(char letter)>;
  void SetUnmappedDriveHint(Hint hint) { hint_ = std::move(hint); }

  Result Resolve(TextView list_path) const;
  // The same into `result`, whose strings keep their room: a run resolves every line of a
  // list, and a buffer used again allocates nothing per line.
  void Resolve(TextView list_path, Result* result) const;

 private:
  Text CurrentFolderNow() const;
  void AssignCurrentFolder(Text* out) const;
  // A path on no mapped drive.
  void ResolveUnmapped(TextView path, Result* result) const;

  std::map<char16_t, Text> drives_;  // normalized full host folders
  std::map<char16_t, std::string> refused_drives_;
  Text current_folder_;
  Hint hint_;
};

// True when the path begins with a drive letter and a colon.
bool HasDriveLetter(TextView path);

}  // namespace dirloom
