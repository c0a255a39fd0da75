#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// The attribute word Windows gives for an entry whose attributes could not be read: every
// bit set, the directory bit included. Such an entry is never taken for a folder.
inline constexpr uint32_t kAttrUnreadable = 0xFFFFFFFF;

// A folder of a scan whose listing the file system refused, and the reason it gave.
struct UnlistedFolder {
  Text folder;
  Text reason;
  Text problem;  // the reason without the folder's path
};

// The folder browser: the chosen folder's path (a root keeps its closing separator), or an
// empty text when the user cancels or picks something that is no file-system folder.
Text BrowseFolder(Ui& ui, const Text& prompt);

// Lets the window's pending events run while a long scan works.
using LetEventsRun = std::function<void()>;

// Which folders a gathering enters, for a caller that chooses otherwise than the scans.
struct SubfolderRule {
  // kListHidden and kListSystem enter hidden and system folders too.
  uint32_t mask = kListFolders;
  // Asked of each folder met, given its parent (with the closing separator) and its name;
  // false leaves it out, with everything in it. Without a test, names holding "?" are left
  // out.
  std::function<bool(const Text& parent, const Text& name)> enter;
};

// Appends to `folders` every folder found below the folders it holds, level by level: all
// folders one level down from the first given folder, then from the second, ..., then the
// next level. Every path in `folders` ends with the native separator, and so does every path
// appended. Hidden and system folders, names holding "?", links to folders and entries whose
// attributes cannot be read are not entered (`rule` may enter the first two and decide on
// names itself; links and unreadable entries are never entered). A folder that cannot be
// listed is skipped and added to `unlisted`; everything else found is kept. Window events
// run (`let_events_run`) while it works.
void CollectSubfolders(FileSystem& fs, const LetEventsRun& let_events_run,
                       std::vector<Text>& folders, bool recurse,
                       std::vector<UnlistedFolder>& unlisted, const SubfolderRule& rule = {});

// The names of the files in `folder` (with or without its closing separator) that match
// `pattern`, hidden and system files included, folders not, in the listing's order.
// Raises Failure when the folder cannot be listed.
std::vector<Text> ListFiles(FileSystem& fs, Text folder, const Text& pattern);

}  // namespace dirloom
