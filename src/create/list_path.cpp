#include "create/list_path.h"

#include <vector>

#include "platform/native_path.h"
#include "platform/pattern.h"

namespace dirloom {
namespace {

char16_t DriveKey(char16_t letter) { return FoldCase(letter); }

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

// The names of `rest` joined under `root` with the native separator, with "." dropped and
// ".." stopping at the root, as Windows treats paths below a drive or the root.
Text JoinUnderRoot(Text root, TextView rest) {
  std::vector<TextView> names;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const TextView name = rest.substr(start, end - start);
    if (name == u"..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != u".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  if (root.empty() || !IsSeparator(root.back())) root.push_back(kNativeSeparator);
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) root.push_back(kNativeSeparator);
    root.append(names[i]);
  }
  return root;
}

}  // namespace

bool HasDriveLetter(TextView path) {
  return path.size() >= 2 && path[1] == u':' &&
         ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
}

void PathResolver::MapDrive(char16_t letter, Text host_folder) {
  drives_[DriveKey(letter)] = std::move(host_folder);
}

PathResolver::Result PathResolver::Resolve(TextView list_path) const {
  if (list_path.find(u'\0') != TextView::npos) {
    return {Status::kInvalid, {}, "the path holds a NUL character"};
  }
#ifdef _WIN32
  // List paths are native here; only a drive that was mapped elsewhere goes elsewhere.
  if (HasDriveLetter(list_path)) {
    const auto drive = drives_.find(DriveKey(list_path[0]));
    if (drive != drives_.end()) {
      return {Status::kOk, JoinUnderRoot(drive->second, list_path.substr(2)), {}};
    }
  }
  return {Status::kOk, Text(list_path), {}};
#else
  if (list_path.size() >= 2 && IsSeparator(list_path[0]) && IsSeparator(list_path[1])) {
    return {Status::kInvalid, {}, "network (UNC) paths are not supported on this system"};
  }
  if (HasDriveLetter(list_path)) {
    const auto drive = drives_.find(DriveKey(list_path[0]));
    if (drive == drives_.end()) {
      std::string letter(1, static_cast<char>(list_path[0] & ~0x20));
      return {Status::kUnmappedDrive,
              {},
              "drive " + letter + ": is not mapped to a folder (map it with --drive " + letter +
                  "=DIR or in the settings section \"Drives\")"};
    }
    return {Status::kOk, JoinUnderRoot(drive->second, list_path.substr(2)), {}};
  }
  if (!list_path.empty() && IsSeparator(list_path[0])) {
    return {Status::kOk, JoinUnderRoot(u"/", list_path.substr(1)), {}};
  }
  Text native(list_path);
  for (char16_t& c : native) {
    if (c == u'\\') c = u'/';
  }
  return {Status::kOk, std::move(native), {}};
#endif
}

}  // namespace dirloom
