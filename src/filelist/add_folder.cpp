#include "filelist/add_folder.h"

#include <utility>

#include "platform/failure.h"
#include "platform/native_path.h"

namespace dirloom {
namespace {

bool EndsWithSeparator(const Text& path) {
  return !path.empty() && (path.back() == kNativeSeparator || path.back() == u'/');
}

bool IsEnterable(const Text& folder, const DirEntry& entry, const SubfolderRule& rule) {
  if (entry.attributes == kAttrUnreadable) return false;
  if (!(entry.attributes & kAttrDirectory)) return false;
  // A link may lead back up the tree; entering it could loop forever.
  if (entry.attributes & kAttrReparsePoint) return false;
  if (entry.name == u"." || entry.name == u"..") return false;
  if (rule.enter) return rule.enter(folder, entry.name);
  return entry.name.find(u'?') == Text::npos;
}

// Appends the folders directly inside `folder` (which ends with a separator) to `found`.
void ListSubfolders(FileSystem& fs, const LetEventsRun& let_events_run, const Text& folder,
                    std::vector<Text>& found, std::vector<UnlistedFolder>& unlisted,
                    const SubfolderRule& rule) {
  try {
    const auto listing = fs.List(folder, rule.mask);
    let_events_run();
    while (auto entry = listing->Next()) {
      let_events_run();
      if (!IsEnterable(folder, *entry, rule)) continue;
      Text path = folder + entry->name + kNativeSeparator;
      if (entry->attributes & kAttrNameNotText) {
        // Entered under its stand-in name it would list nothing, and its files would be
        // missed without a word.
        const Failure failure =
            CannotFailure(u"list the folder", path,
                          u"its name is not valid UTF-8, so it cannot be named in a list");
        unlisted.push_back({path, failure.description(), failure.fault().problem});
        continue;
      }
      found.push_back(std::move(path));
    }
  } catch (const Failure& failure) {
    // What this folder gave before the failure stays; the rest of it is skipped.
    unlisted.push_back({folder, failure.description(), failure.fault().problem});
  }
}

}  // namespace

Text BrowseFolder(Ui& ui, const Text& prompt) {
  Text path = ui.BrowseFolder(prompt);
  // The path ends at its first NUL character, as a path buffer would.
  const size_t nul = path.find(u'\0');
  if (nul != Text::npos) path.resize(nul);
  return path;
}

void CollectSubfolders(FileSystem& fs, const LetEventsRun& let_events_run,
                       std::vector<Text>& folders, bool recurse,
                       std::vector<UnlistedFolder>& unlisted, const SubfolderRule& rule) {
  // One level at a time, and a loop rather than recursion, so that a tree thousands of
  // levels deep cannot exhaust the stack. Each level is gathered only after every listing
  // of the level above has ended.
  std::vector<Text> found;
  size_t level_start = 0;
  for (const Text& folder : folders)
    ListSubfolders(fs, let_events_run, folder, found, unlisted, rule);
  while (recurse && level_start < found.size()) {
    const size_t level_end = found.size();
    for (size_t i = level_start; i < level_end; ++i) {
      const Text folder = found[i];  // a copy: `found` grows meanwhile
      ListSubfolders(fs, let_events_run, folder, found, unlisted, rule);
    }
    level_start = level_end;
  }
  folders.reserve(folders.size() + found.size());
  for (Text& path : found) {
    let_events_run();
    folders.push_back(std::move(path));
  }
}

std::vector<Text> ListFiles(FileSystem& fs, Text folder, const Text& pattern) {
  if (!EndsWithSeparator(folder)) folder += kNativeSeparator;
  std::vector<Text> names;
  const auto listing = fs.List(folder + pattern, kListHidden | kListSystem);
  while (auto entry = listing->Next()) names.push_back(std::move(entry->name));
  return names;
}

}  // namespace dirloom
