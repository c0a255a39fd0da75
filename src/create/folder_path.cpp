#include "create/folder_path.h"

#include <vector>

namespace dirloom {
namespace {

// Each step up resolves the whole remaining text, so a hostile line (a million "\y\.."
// past a file) would keep the walk going for hours. No folder a system can make needs more:
// a name and a separator a level fill the 4096 bytes of a POSIX path at 2048 levels, and
// 2048 steps over such a path read 8M characters.
constexpr size_t kMaxMissingLevels = 2048;
constexpr size_t kMaxWalkText = size_t{1} << 23;

CreateOutcome Attempt(FolderContext& context, TextView path) {
  PathResolver::Result& resolved = context.resolved;
  context.resolver.Resolve(path, &resolved);
  switch (resolved.status) {
    case PathResolver::Status::kOk:
      if (HasDriveLetter(path) &&
          resolved.native == context.resolver.Resolve(path.substr(0, 2)).native) {
        // A drive's own folder is never made, as no drive root can be: when it has gone,
        // the drive has gone.
        const auto stat = context.fs.Stat(resolved.native);
        if (stat && (stat->attributes & kAttrDirectory)) {
          return {CreateStatus::kAlreadyExists, "File exists"};
        }
        return {CreateStatus::kPathNotFound,
                "the folder of drive " + ToUtf8(path.substr(0, 2)) + " is missing"};
      }
      return context.fs.CreateFolder(resolved.native);
    case PathResolver::Status::kUnmappedDrive:  // like a drive that does not exist
      return {CreateStatus::kPathNotFound, std::move(resolved.reason)};
    case PathResolver::Status::kInvalid:
      break;
  }
  return {CreateStatus::kFailed, std::move(resolved.reason)};
}

size_t LastSeparator(TextView path) { return path.find_last_of(u"\\/"); }

// The parent of `path` (which holds a separator): the text before its last separator,
// less any closing empty or "." names, which name the same folder again ("a\\\b" and
// "a\.\.\b" both go up to "a"). Each step up resolves the whole text, so taking such runs
// one name at a time made a line of a million separators take hours. A run is kept when
// nothing would be left, for "\." is the root and "" is not.
TextView ParentOf(TextView path) {
  TextView parent = path.substr(0, LastSeparator(path));
  while (true) {
    const size_t separator = LastSeparator(parent);
    if (separator == TextView::npos || separator == 0) return parent;
    const TextView last = parent.substr(separator + 1);
    if (!last.empty() && last != u".") return parent;
    parent = parent.substr(0, separator);
  }
}

// True when the path is on a drive that is not there (unmapped, or whose root cannot be
// read): every parent is on the same drive, so walking up could only fail once per level.
bool DriveIsMissing(FolderContext& context, TextView path) {
  const PathResolver::Result resolved = context.resolver.Resolve(path);
  if (resolved.status == PathResolver::Status::kUnmappedDrive) return true;
  if (resolved.status != PathResolver::Status::kOk || !HasDriveLetter(path)) return false;
  const PathResolver::Result root = context.resolver.Resolve(Text(path.substr(0, 2)) + u'\\');
  return root.status == PathResolver::Status::kOk && !context.fs.Stat(root.native);
}

}  // namespace

bool FolderExists(FolderContext& context, TextView path) {
  PathResolver::Result& resolved = context.resolved;
  context.resolver.Resolve(path, &resolved);
  if (resolved.status != PathResolver::Status::kOk) return false;
  const auto stat = context.fs.Stat(resolved.native);
  return stat && (stat->attributes & kAttrDirectory);
}

bool CreateFolderPath(FolderContext& context, TextView path, CreateReport* report) {
  // Walk up while creation fails for want of a parent; then come back down, trying each
  // folder once more, outermost first. A loop rather than recursion, so a path of
  // thousands of names cannot exhaust the stack.
  std::vector<TextView> waiting;  // folders whose parent was missing, innermost first
  TextView current = path;
  CreateOutcome outcome = Attempt(context, current);
  // Some systems say "path not found" for a missing drive, others give another error.
  const bool failed =
      outcome.status == CreateStatus::kPathNotFound || outcome.status == CreateStatus::kFailed;
  if (failed && DriveIsMissing(context, path)) {
    if (report != nullptr) *report = {false, std::move(outcome.reason)};
    return false;
  }
  std::string cause;  // the failure that left the target missing, in the OS's words
  bool result = true;
  size_t walked = 0;  // characters resolved on the way up
  while (outcome.status == CreateStatus::kPathNotFound) {
    const size_t separator = LastSeparator(current);
    if (separator == TextView::npos) {
      result = false;  // no parent to create
      cause = outcome.reason;
      break;
    }
    walked += current.size();
    if (waiting.size() == kMaxMissingLevels || walked > kMaxWalkText) {
      result = false;
      cause = "too many folders are missing on the way to it";
      break;
    }
    waiting.push_back(current);
    current = ParentOf(current);
    outcome = Attempt(context, current);
  }
  if (result && outcome.status != CreateStatus::kCreated) {
    // The outermost attempt counted as done. Note why, in case the folders below it fail.
    cause = outcome.status == CreateStatus::kAlreadyExists && !FolderExists(context, current)
                ? "a file is in the way: " + ToUtf8(current)
                : outcome.reason;
  }
  bool created_last = outcome.status == CreateStatus::kCreated;
  const bool walked_up = !waiting.empty();
  while (result && !waiting.empty()) {
    const TextView folder = waiting.back();
    waiting.pop_back();
    const CreateOutcome second = Attempt(context, folder);
    created_last = second.status == CreateStatus::kCreated;
    if (created_last) continue;
    // A path like "a\..\a\b" names "a" twice, so the second "a" exists as soon as the
    // first is made. The folders below it still have to be made.
    if (second.status == CreateStatus::kAlreadyExists && !waiting.empty() &&
        FolderExists(context, folder)) {
      continue;
    }
    result = false;
    if (cause.empty() || second.status != CreateStatus::kPathNotFound) cause = second.reason;
  }
  if (walked_up) result = result && created_last;
  if (report != nullptr) {
    // A folder the system says it made is there (the file systems make sure of it), so only
    // other endings are asked of the disk: a deep list would pay a lookup per line.
    report->exists_at_end = (result && created_last) || FolderExists(context, path);
    if (report->exists_at_end) {
      report->reason.clear();
    } else {
      report->reason = cause;
    }
  }
  return result;
}

}  // namespace dirloom
