#include "create/list_path.h"

#include <algorithm>
#include <cstdint>

#include "platform/native_path.h"

namespace dirloom {
namespace {

#ifdef _WIN32
constexpr bool kWindowsNames = true;
#else
constexpr bool kWindowsNames = false;
#endif

// All bits set when `b` holds. Reductions that OR such masks over a text, without an early
// exit, are loops the compiler turns into vector code.
uint16_t Mask(bool b) { return static_cast<uint16_t>(-static_cast<int>(b)); }

// True when the names of `rest` go across as they are: none is empty or starts with a dot
// ("." and ".." among them; other such names are rare and the general path takes them),
// and on Windows none ends with a dot or a space, which the system drops.
bool IsPlain(TextView rest) {
  if (rest.empty() || IsSeparator(rest.front()) || IsSeparator(rest.back())) return false;
  uint16_t unusual = Mask(rest.front() == u'.');
  for (size_t i = 1; i < rest.size(); ++i) {
    unusual |=
        Mask(IsSeparator(rest[i - 1])) & (Mask(IsSeparator(rest[i])) | Mask(rest[i] == u'.'));
    if constexpr (kWindowsNames) {
      unusual |=
          (Mask(rest[i - 1] == u'.') | Mask(rest[i - 1] == u' ')) & Mask(IsSeparator(rest[i]));
    }
  }
  if constexpr (kWindowsNames) unusual |= Mask(rest.back() == u'.') | Mask(rest.back() == u' ');
  return unusual == 0;
}

// Appends the names of `rest` to `path`, whose first `root` units are a root that ".."
// never leaves, as the system resolves a path when it opens it: empty and "." names go, and
// ".." takes the name before it away. On Windows a name followed by more loses one closing
// dot ("a.\b" is "a\b"), and the last name loses its closing dots and spaces.
void AppendNames(TextView rest, size_t root, bool backslash_separates, Text* out) {
  Text& path = *out;
  if (backslash_separates && IsPlain(rest)) {
    if (path.back() != kNativeSeparator) path.push_back(kNativeSeparator);
    const size_t start = path.size();
    path.append(rest);
    // A select rather than a conditional store, so the loop runs as vector code.
    for (size_t i = start; i < path.size(); ++i) {
      path[i] = IsSeparator(path[i]) ? kNativeSeparator : path[i];
    }
    return;
  }
  const auto separates = [&](char16_t c) {
    return c == u'/' || (backslash_separates && c == u'\\');
  };
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = start;
    while (end < rest.size() && !separates(rest[end])) ++end;
    TextView name = rest.substr(start, end - start);
    const bool last = end == rest.size();
    start = end + 1;
    if (name.empty() || name == u".") continue;
    if (name == u"..") {
      const size_t separator = path.find_last_of(kNativeSeparator);
      path.resize(std::max(separator == Text::npos ? 0 : separator, root));
      continue;
    }
    if constexpr (kWindowsNames) {
      if (last) {
        while (!name.empty() && (name.back() == u'.' || name.back() == u' ')) name.remove_suffix(1);
        if (name.empty()) continue;
      } else if (name.size() >= 2 && name.back() == u'.' && name[name.size() - 2] != u'.') {
        name.remove_suffix(1);
      }
    }
    if (path.back() != kNativeSeparator) path.push_back(kNativeSeparator);
    path.append(name);
  }
}

#ifdef _WIN32
// The length of the root of a full Windows path: "C:\" or "\\server\share".
size_t RootLength(TextView full) {
  if (full.size() >= 2 && IsSeparator(full[0]) && IsSeparator(full[1])) {
    size_t end = 2;
    for (int name = 0; name < 2; ++name) {
      if (name > 0) ++end;
      while (end < full.size() && !IsSeparator(full[end])) ++end;
    }
    return std::min(end, full.size());
  }
  return std::min<size_t>(3, full.size());
}
#endif

}  // namespace

bool HasDriveLetter(TextView path) {
  return path.size() >= 2 && path[1] == u':' && AsciiUpper(path[0]) >= u'A' &&
         AsciiUpper(path[0]) <= u'Z';
}

void PathResolver::RefuseDrive(char16_t letter, std::string problem) {
  refused_drives_[AsciiUpper(letter)] = std::move(problem);
}

void PathResolver::MapDrive(char16_t letter, Text host_folder) {
  Result host;
#ifdef _WIN32
  ResolveUnmapped(host_folder, &host);
#else
  // Host folders are POSIX paths: a backslash in them is part of a name.
  const bool absolute = !host_folder.empty() && host_folder[0] == u'/';
  host.native = absolute ? Text(1, u'/') : CurrentFolderNow();
  if (host.native.empty()) host.native.assign(1, u'/');
  AppendNames(host_folder, 1, /*backslash_separates=*/false, &host.native);
#endif
  drives_[AsciiUpper(letter)] = std::move(host.native);
}

PathResolver::Result PathResolver::Resolve(TextView list_path) const {
  Result result;
  Resolve(list_path, &result);
  return result;
}

Text PathResolver::CurrentFolderNow() const {
  return current_folder_.empty() ? CurrentFolder() : current_folder_;
}

void PathResolver::AssignCurrentFolder(Text* out) const {
  // Copied into the buffer rather than assigned from a temporary, which would allocate.
  if (current_folder_.empty()) {
    *out = CurrentFolder();
  } else {
    out->assign(current_folder_);
  }
}

void PathResolver::Resolve(TextView list_path, Result* result) const {
  result->status = Status::kOk;
  result->reason.clear();
  result->drive = 0;
  result->mapped = false;
  const auto fail = [&](Status status, std::string reason) {
    result->status = status;
    result->reason = std::move(reason);
    result->native.clear();
  };
  if (list_path.empty()) return fail(Status::kInvalid, "the path is empty");
  if (HasNul(list_path)) return fail(Status::kInvalid, "the path holds a NUL character");
  if (HasDriveLetter(list_path)) {
    result->drive = AsciiUpper(list_path[0]);
    const auto drive = drives_.find(result->drive);
    if (drive != drives_.end()) {
      result->mapped = true;
      result->native.assign(drive->second);
      result->root = result->native.size();
      AppendNames(list_path.substr(2), result->root, true, &result->native);
      return;
    }
#ifndef _WIN32
    // Like a drive that does not exist.
    const char letter = static_cast<char>(result->drive);
    const auto refused = refused_drives_.find(result->drive);
    std::string reason =
        std::string("drive ") + letter +
        (refused == refused_drives_.end() ? ": is not mapped to a folder" : ": " + refused->second);
    if (hint_) reason += "; " + hint_(letter);
    return fail(Status::kUnmappedDrive, std::move(reason));
#endif
  }
  ResolveUnmapped(list_path, result);
}

void PathResolver::ResolveUnmapped(TextView path, Result* result) const {
  Text& native = result->native;
  const auto fail = [&](const char* reason) {
    result->status = Status::kInvalid;
    result->reason = reason;
    native.clear();
  };
  const bool unc = path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
#ifdef _WIN32
  TextView rest;
  if (HasDriveLetter(path)) {
    if (path.size() > 2 && IsSeparator(path[2])) {
      native.assign({AsciiUpper(path[0]), u':', u'\\'});
      rest = path.substr(3);
    } else {  // "C:rel" is under that drive's own current folder
      native = DriveCurrentFolder(path[0]);
      rest = path.substr(2);
    }
  } else if (unc) {
    const size_t root = RootLength(path);
    const size_t server_end = path.find_first_of(u"\\/", 2);
    if (server_end == 2 || server_end == TextView::npos || server_end + 1 >= root) {
      return fail("a network path needs a server and a share name");
    }
    native.assign(u"\\\\");
    native.append(path.substr(2, server_end - 2)).append(1, u'\\');
    native.append(path.substr(server_end + 1, root - server_end - 1));
    rest = path.substr(std::min(root + 1, path.size()));
  } else {
    AssignCurrentFolder(&native);
    if (native.empty()) return fail("the current folder cannot be read");
    if (IsSeparator(path[0])) {  // rooted: on the current folder's drive or share
      native.resize(RootLength(native));
      rest = path.substr(1);
    } else {
      rest = path;
    }
  }
  result->root = RootLength(native);
  AppendNames(rest, result->root, true, &native);
#else
  if (unc) return fail("network (UNC) paths are not supported on this system");
  if (IsSeparator(path[0])) {
    native.assign(1, u'/');  // not from a literal: g++ 12 warns of a false overlap
    path.remove_prefix(1);
  } else {
    AssignCurrentFolder(&native);
    if (native.empty()) return fail("the current folder cannot be read");
  }
  result->root = 1;
  AppendNames(path, 1, true, &native);
#endif
}

}  // namespace dirloom
