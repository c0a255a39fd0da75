#include "create/folder_path.h"

#include <vector>

namespace dirloom {
namespace {

CreateOutcome Attempt(FolderContext& context, TextView path) {
  PathResolver::Result resolved = context.resolver.Resolve(path);
  switch (resolved.status) {
    case PathResolver::Status::kOk:
      return context.fs.CreateFolder(resolved.native);
    case PathResolver::Status::kUnmappedDrive:  // like a drive that does not exist
      return {CreateStatus::kPathNotFound, std::move(resolved.reason)};
    case PathResolver::Status::kInvalid:
      break;
  }
  return {CreateStatus::kFailed, std::move(resolved.reason)};
}

size_t LastSeparator(TextView path) { return path.find_last_of(u"\\/"); }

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
  const PathResolver::Result resolved = context.resolver.Resolve(path);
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
  while (outcome.status == CreateStatus::kPathNotFound) {
    const size_t separator = LastSeparator(current);
    if (separator == TextView::npos) {
      result = false;  // no parent to create
      cause = outcome.reason;
      break;
    }
    waiting.push_back(current);
    current = current.substr(0, separator);
    outcome = Attempt(context, current);
  }
  if (result && outcome.status != CreateStatus::kCreated) {
    // The outermost attempt counted as done. Note why, in case the folders below it fail.
    cause = outcome.status == CreateStatus::kAlreadyExists && !FolderExists(context, current)
                ? "a file is in the way: " + ToUtf8(current)
                : outcome.reason;
  }
  bool created_last = outcome.status == CreateStatus::kCreated;
  while (result && !waiting.empty()) {
    const CreateOutcome second = Attempt(context, waiting.back());
    waiting.pop_back();
    created_last = second.status == CreateStatus::kCreated;
    result = created_last;
    if (!result && cause.empty()) cause = second.reason;
    if (!result && second.status != CreateStatus::kPathNotFound) cause = second.reason;
  }
  if (report != nullptr) {
    // Asked of the disk even after a creation that succeeded: a device name such as
    // "nul.txt" can be "created" without any folder appearing.
    report->exists_at_end = FolderExists(context, path);
    if (report->exists_at_end) {
      report->reason.clear();
    } else {
      report->reason = created_last ? "reported as created, but no folder is there" : cause;
    }
  }
  return result;
}

}  // namespace dirloom
