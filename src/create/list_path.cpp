#include "create/list_path.h"

#include <cstdint>
#include <vector>

#include "platform/native_path.h"
#include "platform/pattern.h"

namespace dirloom {
namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

char16_t DriveKey(char16_t letter) { return FoldCase(letter); }

// All bits set when `b` holds. Reductions that OR such masks over a text, without an early
// exit, are loops the compiler turns into vector code.
uint16_t Mask(bool b) { return static_cast<uint16_t>(-static_cast<int>(b)); }

// True when `rest` is one or more names, none of them empty, "." or "..". (A name of
// three dots or more is refused too: rare, and the general path handles it.)
bool IsPlainRelative(TextView rest) {
  if (rest.empty() || IsSeparator(rest.front()) || IsSeparator(rest.back())) return false;
  // Most paths have no doubled separator and no name that starts with a dot: counting those
  // over the whole path, without an early exit, is a loop the compiler can vectorize.
  uint16_t unusual = Mask(rest.front() == u'.');
  for (size_t i = 1; i < rest.size(); ++i) {
    unusual |=
        Mask(IsSeparator(rest[i - 1])) & (Mask(IsSeparator(rest[i])) | Mask(rest[i] == u'.'));
  }
  if (unusual == 0) return true;
  size_t length = 0;  // of the current name
  size_t dots = 0;    // how many of its characters are dots
  for (const char16_t c : rest) {
    if (IsSeparator(c)) {
      if (length == 0 || dots == length) return false;
      length = dots = 0;
    } else {
      ++length;
      dots += c == u'.';
    }
  }
  return length > 0 && dots != length;
}

// The names of `rest` joined under `root` with the native separator, with "." dropped and
// ".." stopping at the root, as Windows treats paths below a drive or the root. Written
// into `out`, whose room is used again.
void JoinUnderRoot(TextView root_folder, TextView rest, Text* out) {
  Text& root = *out;
  root.assign(root_folder);
  if (root.empty() || !IsSeparator(root.back())) root.push_back(kNativeSeparator);
  if (IsPlainRelative(rest)) {
    // Nothing to drop or step back over: the names go across as they are.
    const size_t start = root.size();
    root.append(rest);
    // A select rather than a conditional store, so the loop runs as vector code.
    for (size_t i = start; i < root.size(); ++i) {
      root[i] = IsSeparator(root[i]) ? kNativeSeparator : root[i];
    }
    return;
  }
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
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) root.push_back(kNativeSeparator);
    root.append(names[i]);
  }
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
  Result result;
  Resolve(list_path, &result);
  return result;
}

void PathResolver::Resolve(TextView list_path, Result* result) const {
  Text& native = result->native;
  const auto fail = [&](Status status, std::string reason) {
    result->status = status;
    result->reason = std::move(reason);
    native.clear();
  };
  result->status = Status::kOk;
  result->reason.clear();
  if (HasNul(list_path)) return fail(Status::kInvalid, "the path holds a NUL character");
#ifdef _WIN32
  // List paths are native here; only a drive that was mapped elsewhere goes elsewhere.
  if (HasDriveLetter(list_path)) {
    const auto drive = drives_.find(DriveKey(list_path[0]));
    if (drive != drives_.end()) return JoinUnderRoot(drive->second, list_path.substr(2), &native);
  }
  native.assign(list_path);
#else
  if (list_path.size() >= 2 && IsSeparator(list_path[0]) && IsSeparator(list_path[1])) {
    return fail(Status::kInvalid, "network (UNC) paths are not supported on this system");
  }
  if (HasDriveLetter(list_path)) {
    const auto drive = drives_.find(DriveKey(list_path[0]));
    if (drive == drives_.end()) {
      std::string letter(1, static_cast<char>(list_path[0] & ~0x20));
      return fail(Status::kUnmappedDrive,
                  "drive " + letter + ": is not mapped to a folder (map it with --drive " + letter +
                      "=DIR or in the settings section \"Drives\")");
    }
    return JoinUnderRoot(drive->second, list_path.substr(2), &native);
  }
  if (!list_path.empty() && IsSeparator(list_path[0])) {
    return JoinUnderRoot(u"/", list_path.substr(1), &native);
  }
  native.assign(list_path);
  for (char16_t& c : native) {
    if (c == u'\\') c = u'/';
  }
#endif
}

}  // namespace dirloom
