/*
 * Passes reads, listings and stats through to the real file system, but answers each folder
 * creation from the folders noted so far. CreateFolder applies the real refusals, needs its parent
 * to stat as a folder, notes the new folder and tells the listener. Later Stat calls then see it
 * as there, so the parents a run makes first let their children be made next.
 */
#include "create/dry_run_file_system.h"

#include "platform/folder_rules.h"

namespace dirloom {
namespace {

size_t LastSeparator(const Text& path) {
#ifdef _WIN32
  return path.find_last_of(u"\\/");
#else
  return path.rfind(u'/');
#endif
}

}  // namespace

DryRunFileSystem::DryRunFileSystem(FileSystem& real, Listener on_create)
    : real_(real),
      on_create_(std::move(on_create)),
      no_such_folder_(NoSuchFolderWords()),
      not_a_folder_(NotAFolderWords()),
      already_exists_(AlreadyExistsWords()) {}

// Noted folders are answered before the real system is asked, since the real system does not have
// them.
std::optional<FileStat> DryRunFileSystem::Stat(const Text& path) {
  switch (noted_.Find(path)) {
    case NotedFolders::Found::kNoted:
      return FileStat{kAttrDirectory, 0};
    // Anything below a noted folder cannot exist on the real system either, so it is missing
    // without a lookup.
    case NotedFolders::Found::kBelowNoted:  // the system has nothing there yet
      return std::nullopt;
    case NotedFolders::Found::kNotNoted:
      break;
  }
  return real_.Stat(path);
}

std::unique_ptr<DirectoryListing> DryRunFileSystem::List(const Text& path, uint32_t mask) {
  return real_.List(path, mask);
}

CreateOutcome DryRunFileSystem::CreateFolder(const Text& path) {
  std::string refusal = FolderRefusal(path);
  if (!refusal.empty()) return {CreateStatus::kFailed, std::move(refusal)};
  // A path without any separator has no parent to check and is reported as a missing path.
  const size_t separator = LastSeparator(path);
  if (separator == Text::npos) return {CreateStatus::kPathNotFound, no_such_folder_};
  // The parent of "/x" is "/", that of "C:\x" is "C:\".
  const bool root = separator == 0 || (separator == 2 && path[1] == u':');
  parent_.assign(path, 0, root ? separator + 1 : separator);
  // Through this class's own Stat, so a parent noted by an earlier call counts as existing.
  const auto parent = Stat(parent_);
  if (!parent) return {CreateStatus::kPathNotFound, no_such_folder_};
  if (!(parent->attributes & kAttrDirectory)) return {CreateStatus::kPathNotFound, not_a_folder_};
  if (Stat(path)) return {CreateStatus::kAlreadyExists, already_exists_};
  if (!noted_.Note(path)) return {CreateStatus::kAlreadyExists, already_exists_};
  // Only creations that succeed reach the listener, one call each.
  if (on_create_) on_create_(path);
  return {CreateStatus::kCreated, {}};
}

std::string DryRunFileSystem::ReadBytes(const Text& path) { return real_.ReadBytes(path); }

}  // namespace dirloom
