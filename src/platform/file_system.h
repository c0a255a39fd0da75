#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/text.h"

namespace dirloom {

// Attribute bits, with the values the Windows file system gives them.
inline constexpr uint32_t kAttrReadOnly = 0x1;
inline constexpr uint32_t kAttrHidden = 0x2;
inline constexpr uint32_t kAttrSystem = 0x4;
inline constexpr uint32_t kAttrDirectory = 0x10;
inline constexpr uint32_t kAttrArchive = 0x20;
inline constexpr uint32_t kAttrNormal = 0x80;
// A symbolic link or junction. Scans never enter a folder that carries it.
inline constexpr uint32_t kAttrReparsePoint = 0x400;
// The entry's name has no text form (bytes that are not UTF-8): the name handed out stands
// in for it, and no path made from it reaches the entry.
inline constexpr uint32_t kAttrNameNotText = 0x10000000;

// Listing masks: plain files always come back; these bits add kinds of entry.
inline constexpr uint32_t kListHidden = kAttrHidden;
inline constexpr uint32_t kListSystem = kAttrSystem;
inline constexpr uint32_t kListFolders = kAttrDirectory;

// Whether a listing with `mask` gives an entry with `attributes`.
inline bool PassesMask(uint32_t attributes, uint32_t mask) {
  if ((attributes & kAttrDirectory) && !(mask & kListFolders)) return false;
  if ((attributes & kAttrHidden) && !(mask & kListHidden)) return false;
  if ((attributes & kAttrSystem) && !(mask & kListSystem)) return false;
  return true;
}

struct FileStat {
  uint32_t attributes = 0;
  int64_t size = 0;
};

struct DirEntry {
  Text name;
  // What the listing already knows of the entry, so callers need no second query.
  uint32_t attributes = 0;
};

// One directory listing in progress. Each listing owns its own state, so listings never
// disturb each other, whatever runs in between.
class DirectoryListing {
 public:
  virtual ~DirectoryListing() = default;
  // The next matching entry, or null when the listing is done. The entry belongs to the
  // listing and holds until the next call, which reuses it, so a listing of thousands of
  // names need not allocate one string per name; callers may move its name out.
  virtual DirEntry* Next() = 0;
};

enum class CreateStatus {
  kCreated,
  kAlreadyExists,  // something (a folder or a file) has that name already
  kPathNotFound,   // a folder on the way to it does not exist
  kFailed,         // any other reason
};

// Why a folder cannot be made where something that is not a folder has its name: one
// wording, whichever way the run comes upon it.
inline constexpr char kFileInTheWay[] = "a file is in the way";

struct CreateOutcome {
  CreateStatus status = CreateStatus::kCreated;
  std::string reason;  // the OS's words, for failures
};

// A folder as the system knows it, whatever its path: its device and its number there.
struct FolderIdentity {
  uint64_t device = 0;
  uint64_t number = 0;
  friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// A folder kept open by a look, so that calls about the names in it need not look up its
// whole path again (on a network share each lookup is a round trip). Closed when destroyed.
class HeldFolder {
 public:
  virtual ~HeldFolder() = default;
};

// What a look at one name found: a folder, something else, nothing, or no answer (the
// look itself failed: a share that did not answer, a folder on the way that may not be
// entered), which tells nothing of what is there.
struct FolderLook {
  enum class Kind { kFolder, kOther, kMissing, kFailed };
  Kind kind = Kind::kMissing;
  std::unique_ptr<HeldFolder> held;  // when a hold was asked for and the system keeps one
  std::string reason;                // with kFailed: the system's words
};

// The file system, addressed by native paths.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Attributes and length of a file or folder (links followed; a link carries
  // kAttrReparsePoint besides its target's kind), or nothing when the query fails.
  virtual std::optional<FileStat> Stat(const Text& path) = 0;

  // The system's words for why Stat(path) fails now, to tell the user; empty when it does
  // not fail, or when this file system cannot say.
  virtual std::string StatError(const Text& path) {
    (void)path;
    return {};
  }

  // Lists `path`, which may end in a wildcard pattern ("dir/*.txt"); a path ending in a
  // separator lists everything in that folder; a path without wildcards names one entry.
  // `mask` adds hidden, system and folder entries to the plain files. "." and ".." are never
  // returned. A missing folder lists nothing; a folder that exists but cannot be read
  // raises Failure.
  virtual std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) = 0;

  // Creates one folder whose parent exists. kCreated means the folder is there now: where
  // the system can report a creation that left nothing (device names on Windows), the file
  // system checks and reports a failure instead.
  virtual CreateOutcome CreateFolder(const Text& path) = 0;

  // The whole file as bytes; raises Failure when it cannot be opened or read.
  virtual std::string ReadBytes(const Text& path) = 0;

  // The creation engine's calls: `name` in `parent` (held by an earlier look, or null), whose
  // full native path is `path`. A system that keeps no held folders answers by `path` alone,
  // as these do. The engine calls them from several threads at once: every adapter is safe
  // for that, and so must be a test double handed to a run of more than one worker.
  virtual FolderLook LookIn(const HeldFolder* /*parent*/, const Text& /*name*/, const Text& path,
                            bool /*hold*/) {
    const auto stat = Stat(path);
    if (!stat) return {};
    return {
        stat->attributes & kAttrDirectory ? FolderLook::Kind::kFolder : FolderLook::Kind::kOther,
        nullptr,
        {}};
  }
  // Which folder `held` is, to tell later whether its path still names it; nothing when
  // the system cannot say.
  virtual std::optional<FolderIdentity> IdentityOf(const HeldFolder& /*held*/) { return {}; }
  // Whether `path` still names the folder `was`: another program may have moved or removed
  // it (and made another in its place) while the run made folders in it. True when the
  // check cannot be made.
  virtual bool StillAt(const FolderIdentity& /*was*/, const Text& /*path*/) { return true; }
  // With `held`, a folder made may be held too, for the folders to be made in it.
  virtual CreateOutcome CreateIn(const HeldFolder* /*parent*/, const Text& /*name*/,
                                 const Text& path, std::unique_ptr<HeldFolder>* /*held*/) {
    return CreateFolder(path);
  }
};

}  // namespace dirloom
