#include "create/folder_path.h"

#include <vector>

namespace dirloom {
namespace {

CreateOutcome AttemptResolved(FolderContext& context, PathResolver::Result resolved) {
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

CreateOutcome Attempt(FolderContext& context, TextView path) {
  return AttemptResolved(context, context.resolver.Resolve(path));
}

size_t LastSeparator(TextView path) { return path.find_last_of(u"\\/"); }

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
  PathResolver::Result resolved = context.resolver.Resolve(path);
  if (resolved.status == PathResolver::Status::kUnmappedDrive) {
    // Every parent is on the same missing drive: the walk up would end where it began.
    if (report != nullptr) *report = {false, AttemptResolved(context, std::move(resolved)).reason};
    return false;
  }
  std::vector<TextView> waiting;  // folders whose parent was missing, innermost first
  TextView current = path;
  // The first attempt reuses the resolution above rather than working it out again.
  CreateOutcome outcome = AttemptResolved(context, std::move(resolved));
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
    report->exists_at_end = created_last || FolderExists(context, path);
    report->reason = report->exists_at_end ? std::string() : cause;
  }
  return result;
}

}  // namespace dirloom
