#include "create/folder_path.h"

#include "platform/native_path.h"

namespace dirloom {
namespace {

// A path of thousands of missing levels (which only a hostile line has) would cost two
// attempts over its whole length per level. No folder a system can make needs more: a name
// and a separator a level fill the 4096 bytes of a POSIX path at 2048 levels.
constexpr size_t kMaxMissingLevels = 2048;
constexpr size_t kMaxWalkText = size_t{1} << 23;

// Tries to create the first `end` units of the resolved path.
CreateOutcome Attempt(FolderContext& context, size_t end) {
  const Text& native = context.resolved.native;
  if (end == native.size()) return context.fs.CreateFolder(native);
  context.attempt.assign(native, 0, end);
  return context.fs.CreateFolder(context.attempt);
}

// True when the first `end` units of the resolved path name a folder.
bool IsFolder(FolderContext& context, size_t end) {
  context.attempt.assign(context.resolved.native, 0, end);
  const auto stat = context.fs.Stat(context.attempt);
  return stat && (stat->attributes & kAttrDirectory);
}

// Why nothing can be made below the resolved path's root, when that root is not there.
std::string MissingRootReason(const PathResolver::Result& resolved) {
  const std::string root = ToUtf8(TextView(resolved.native).substr(0, resolved.root));
  const std::string drive = resolved.drive ? std::string(1, static_cast<char>(resolved.drive)) : "";
  if (resolved.mapped) return "the folder of drive " + drive + ": is missing: " + root;
  if (!drive.empty()) return "drive " + drive + ": does not exist";
  return root + " cannot be reached";
}

// Why the folder at the first `end` units stops the path below it from being made.
std::string BlockedBy(FolderContext& context, size_t end, const CreateOutcome& outcome) {
  const std::string folder = ToUtf8(TextView(context.resolved.native).substr(0, end));
  if (outcome.status == CreateStatus::kAlreadyExists) return kFileInTheWay + (": " + folder);
  return "the folder " + folder + " could not be created: " + outcome.reason;
}

// The walk of CreateFolderPath over the resolved path: sets whether the last attempt made a
// folder, and the cause of a failure.
bool Walk(FolderContext& context, bool* created_last, std::string* cause) {
  const PathResolver::Result& resolved = context.resolved;
  if (resolved.status != PathResolver::Status::kOk) {  // an unmapped drive is a missing one
    *cause = resolved.reason;
    return false;
  }
  const Text& native = resolved.native;
  if (native.size() <= resolved.root) {
    // A root is never made (no drive root can be): when it has gone, the drive has gone.
    if (IsFolder(context, native.size())) return true;
    *cause = MissingRootReason(resolved);
    return false;
  }
  CreateOutcome outcome = Attempt(context, native.size());
  if (outcome.status == CreateStatus::kCreated) {
    *created_last = true;
    return true;
  }
  // Some systems say "path not found" for a missing drive, others give another error.
  if (outcome.status != CreateStatus::kAlreadyExists && !IsFolder(context, resolved.root)) {
    *cause = MissingRootReason(resolved);
    return false;
  }
  if (outcome.status != CreateStatus::kPathNotFound) {
    *cause = std::move(outcome.reason);  // counts as done; the disk tells whether it is there
    return true;
  }

  // Walk up while creation fails for want of a parent; then come back down, trying each
  // folder once more, outermost first. A loop rather than recursion, so a path of
  // thousands of names cannot exhaust the stack.
  std::vector<size_t>& waiting = context.waiting;  // ends of the folders still to make
  waiting.clear();
  size_t end = native.size();
  size_t walked = 0;
  while (outcome.status == CreateStatus::kPathNotFound) {
    const size_t separator = native.rfind(kNativeSeparator, end - 1);
    if (separator == Text::npos || separator <= resolved.root) {
      // Its parent is the root, which is there: the system will not make it.
      *cause = waiting.empty() ? std::move(outcome.reason) : BlockedBy(context, end, outcome);
      return false;
    }
    walked += end;
    if (waiting.size() == kMaxMissingLevels || walked > kMaxWalkText) {
      *cause = "too many folders are missing on the way to it";
      return false;
    }
    waiting.push_back(end);
    end = separator;
    outcome = Attempt(context, end);
  }
  // The outermost attempt counts as done. When no folder stands there, nothing below it
  // can be made, and that is why.
  if (outcome.status != CreateStatus::kCreated && !IsFolder(context, end)) {
    *cause = BlockedBy(context, end, outcome);
  }
  while (!waiting.empty()) {
    end = waiting.back();
    waiting.pop_back();
    CreateOutcome second = Attempt(context, end);
    *created_last = second.status == CreateStatus::kCreated;
    if (*created_last) continue;
    // Made by someone else meanwhile: the folders below it still have to be made.
    if (second.status == CreateStatus::kAlreadyExists && !waiting.empty() &&
        IsFolder(context, end)) {
      continue;
    }
    if (cause->empty()) {
      *cause = end == native.size() ? std::move(second.reason) : BlockedBy(context, end, second);
    }
    return false;
  }
  return true;
}

}  // namespace

bool ResolvedFolderExists(FolderContext& context) {
  if (context.resolved.status != PathResolver::Status::kOk) return false;
  const auto stat = context.fs.Stat(context.resolved.native);
  return stat && (stat->attributes & kAttrDirectory);
}

bool FolderExists(FolderContext& context, TextView path) {
  context.resolver.Resolve(path, &context.resolved);
  return ResolvedFolderExists(context);
}

bool CreateResolvedFolderPath(FolderContext& context, CreateReport* report) {
  bool created_last = false;
  std::string cause;
  const bool result = Walk(context, &created_last, &cause);
  if (report != nullptr) {
    // A folder the system says it made is there (the file systems make sure of it), so only
    // other endings are asked of the disk: a deep list would pay a lookup per line.
    report->exists_at_end = (result && created_last) || ResolvedFolderExists(context);
    if (report->exists_at_end) {
      report->reason.clear();
    } else {
      report->reason = std::move(cause);
    }
  }
  return result;
}

bool CreateFolderPath(FolderContext& context, TextView path, CreateReport* report) {
  context.resolver.Resolve(path, &context.resolved);
  return CreateResolvedFolderPath(context, report);
}

}  // namespace dirloom
