/*
 * Turns the folder written for a drive letter into the one that is used and says why it cannot be
 * used. A leading "~" becomes the home folder, a relative folder is refused unless allowed, and
 * the result must stat as a folder.
 */
#include "create/drive_folder.h"

#include <cstdlib>

#include "platform/name_rules.h"

namespace dirloom {
namespace {

Text HomeFolder() {
  const char* home = std::getenv("HOME");
  return home == nullptr ? Text() : FromUtf8(home);
}

bool IsFullHostPath(const Text& folder) {
#ifdef _WIN32
  if (folder.size() >= 2 && IsSeparator(folder[0]) && IsSeparator(folder[1])) return true;  // UNC
  return folder.size() >= 3 && folder[1] == u':' && IsSeparator(folder[2]);
#else
  return !folder.empty() && folder[0] == u'/';
#endif
}

}  // namespace

DriveFolder CheckDriveFolder(FileSystem& fs, const Text& written, bool relative_allowed) {
  DriveFolder result{written, {}};
  // Only "~" alone or before a separator is expanded, so "~x" stays as written; with HOME unset
  // the "~" is kept.
  if (!written.empty() && written[0] == u'~' && (written.size() == 1 || IsSeparator(written[1]))) {
    const Text home = HomeFolder();
    if (!home.empty()) result.folder = home + written.substr(1);
  }
  if (!relative_allowed && !IsFullHostPath(result.folder)) {
    result.problem = "is not a full path: write one that starts with / or ~/";
    return result;
  }
  const auto stat = fs.Stat(result.folder);
  if (stat && (stat->attributes & kAttrDirectory)) return result;
  // A path that stats but is no directory is "it is a file"; a missing one gets the system's stat
  // error, and an empty error leaves the parentheses off.
  const std::string why = stat ? "it is a file" : fs.StatError(result.folder);
  result.problem = "is not a folder" + (why.empty() ? std::string() : " (" + why + ")");
  return result;
}

}  // namespace dirloom
