#include "platform/posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "platform/failure.h"
#include "platform/folder_rules.h"
#include "platform/pattern.h"
#include "platform/posix/errno_message.h"
#include "platform/posix/unique_fd.h"

namespace dirloom {
namespace {

// Why the text cannot name a file here, or nothing when it can: U+0000 would silently cut
// the path short in the C API, and a lone surrogate has no UTF-8 form, so it would turn
// into U+FFFD and name some other file.
const char* Unnameable(const Text& path) {
  // Most paths hold neither: one pass without an early exit says so. It ORs all-bits masks
  // rather than bools, which is what the compiler turns into vector code.
  uint16_t unusual = 0;
  for (const char16_t c : path) {
    unusual |= static_cast<uint16_t>(-static_cast<int>((c == u'\0') | ((c & 0xF800) == 0xD800)));
  }
  if (unusual == 0) return nullptr;
  if (HasNul(path)) return kNulInPath;
  return FindLoneSurrogate(path) != TextView::npos ? kLoneSurrogateInPath : nullptr;
}

// The bytes of a native path, or false when the text cannot name a file.
bool ToNative(const Text& path, std::string* native) {
  if (Unnameable(path) != nullptr) return false;
  ToUtf8(path, native);
  return true;
}

// A buffer for the native path of one call, kept from call to call: a run over a list of a
// million folders would otherwise allocate a string per folder just to name it.
std::string& NativeBuffer() {
  thread_local std::string buffer;
  return buffer;
}

bool IsHiddenName(std::string_view name) { return !name.empty() && name[0] == '.'; }

uint32_t AttributesOf(const struct stat& st) {
  uint32_t attributes = S_ISDIR(st.st_mode) ? kAttrDirectory : kAttrArchive;
  if ((st.st_mode & 0222) == 0) attributes |= kAttrReadOnly;
  return attributes;
}

// Attributes of `native` (whose last name is `name`), links followed and marked.
std::optional<FileStat> StatNative(const std::string& native, std::string_view name) {
  struct stat st;
  if (lstat(native.c_str(), &st) != 0) return std::nullopt;
  FileStat result;
  if (S_ISLNK(st.st_mode)) {
    struct stat target;
    result.attributes = kAttrReparsePoint;
    if (stat(native.c_str(), &target) == 0) {
      result.attributes |= AttributesOf(target);
      result.size = target.st_size;
    } else {
      result.attributes |= kAttrArchive;  // a dangling link is still an entry, like a file
    }
  } else {
    result.attributes = AttributesOf(st);
    result.size = st.st_size;
  }
  if (IsHiddenName(name)) result.attributes |= kAttrHidden;
  return result;
}

std::string_view LastName(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A folder held by a descriptor that serves only as a place to work from. On Linux it is
// opened for its path alone, which costs a lookup and no open call (on a network share, a
// round trip saved per folder).
class PosixHeldFolder : public HeldFolder {
 public:
  explicit PosixHeldFolder(UniqueFd fd) : fd_(std::move(fd)) {}
  int fd() const { return fd_.get(); }

 private:
  UniqueFd fd_;
};

int FolderOf(const HeldFolder* parent) {
  return parent != nullptr ? static_cast<const PosixHeldFolder*>(parent)->fd() : AT_FDCWD;
}

int OpenFolderAt(int folder, const std::string& native) {
#ifdef O_PATH
  return openat(folder, native.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
  return openat(folder, native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

std::unique_ptr<HeldFolder> Hold(int folder, const std::string& native) {
  UniqueFd fd(OpenFolderAt(folder, native));
  if (!fd.valid()) return nullptr;
  return std::make_unique<PosixHeldFolder>(std::move(fd));
}

Failure CannotList(const std::string& folder, int error) {
  return CannotFailure(u"list the folder", FromUtf8(folder), ErrnoText(error));
}

class EmptyListing : public DirectoryListing {
 public:
  DirEntry* Next() override { return nullptr; }
};

class SingleListing : public DirectoryListing {
 public:
  explicit SingleListing(DirEntry entry) : entry_(std::move(entry)) {}
  DirEntry* Next() override {
    if (done_) return nullptr;
    done_ = true;
    return &entry_;
  }

 private:
  DirEntry entry_;
  bool done_ = false;
};

// The raw entries of one open folder, read straight into a buffer of the reader's own:
// opendir() would add an fstat() and an allocation per folder, which a scan of thousands of
// folders pays for twice.
class FolderReader {
 public:
  FolderReader() = default;
#ifndef __linux__
  ~FolderReader() {
    if (dir_ != nullptr) closedir(dir_);
  }
#endif
  FolderReader(const FolderReader&) = delete;
  FolderReader& operator=(const FolderReader&) = delete;

  // False, with errno set, when the folder cannot be opened.
  bool Open(const char* folder) {
#ifdef __linux__
    fd_ = UniqueFd(open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd_.valid();
#else
    dir_ = opendir(folder);
    return dir_ != nullptr;
#endif
  }

  // The next entry's name and type (a DT_ value), or false at the end and on a read error,
  // which error() then tells.
  bool Read(std::string_view* name, unsigned char* type) {
#ifdef __linux__
    if (position_ == filled_) {
      const ssize_t got = getdents64(fd_.get(), buffer_, sizeof buffer_);
      if (got <= 0) {
        if (got < 0) error_ = errno;
        return false;
      }
      filled_ = static_cast<size_t>(got);
      position_ = 0;
    }
    const auto* entry = reinterpret_cast<const struct dirent64*>(buffer_ + position_);
    position_ += entry->d_reclen;
#else
    errno = 0;
    const dirent* entry = readdir(dir_);
    if (entry == nullptr) {
      error_ = errno;
      return false;
    }
#endif
    *name = entry->d_name;
    *type = entry->d_type;
    return true;
  }

  int error() const { return error_; }

 private:
  int error_ = 0;
#ifdef __linux__
  UniqueFd fd_;
  size_t filled_ = 0;
  size_t position_ = 0;
  alignas(struct dirent64) char buffer_[32768];
#else
  DIR* dir_ = nullptr;
#endif
};

// One folder's matching entries, read whole when the listing starts and handed out in the
// order a Windows folder lists them (the order getdents() gives is a hash order, which
// would shuffle the file list). The names share one buffer and only indices are sorted,
// so a folder of thousands of names costs no allocation per name.
class FolderListing : public DirectoryListing {
 public:
  // Reads `folder` (ending with "/"); returns 0, or the errno of a folder that cannot be
  // opened. After a read error half-way, what was read is handed out, and then Next()
  // raises the error.
  int Read(const std::string& folder, const Text& pattern, uint32_t mask) {
    FolderReader reader;
    if (!reader.Open(folder.c_str())) return errno;
    std::string_view name;
    unsigned char type;
    Text text;                  // each name in turn, converted into the same room
    std::string path = folder;  // for the few entries whose kind the listing leaves open
    while (reader.Read(&name, &type)) {
      if (name == "." || name == "..") continue;
      const bool known = type == DT_DIR || type == DT_REG;
      uint32_t attributes = type == DT_DIR ? kAttrDirectory : kAttrArchive;
      if (IsHiddenName(name)) attributes |= kAttrHidden;
      // When the listing already tells the kind, entries the mask leaves out are dropped
      // before their name is converted and matched.
      if (known && !PassesMask(attributes, mask)) continue;
      FromUtf8(name, &text);
      if (!MatchesPattern(text, pattern)) continue;
      if (!known) {
        // Links, unknown types and special files need a look at the entry itself.
        path.resize(folder.size());
        path.append(name);
        const auto st = StatNative(path, name);
        if (!st) continue;  // gone since it was listed
        attributes = st->attributes;
        if (IsHiddenName(name)) attributes |= kAttrHidden;
        if (!PassesMask(attributes, mask)) continue;
      }
      if (text.find(u'\uFFFD') != Text::npos && !IsValidUtf8(name)) attributes |= kAttrNameNotText;
      found_.push_back({names_.size(), static_cast<uint32_t>(text.size()), attributes});
      names_ += text;
    }
    if (reader.error() != 0) failure_ = CannotList(folder, reader.error());
    std::sort(found_.begin(), found_.end(),
              [this](const Found& a, const Found& b) { return NameBefore(View(a), View(b)); });
    return 0;
  }

  DirEntry* Next() override {
    if (next_ == found_.size()) {
      if (failure_) throw *failure_;
      return nullptr;
    }
    const Found& found = found_[next_++];
    entry_.name.assign(View(found));
    entry_.attributes = found.attributes;
    return &entry_;
  }

 private:
  struct Found {
    size_t offset;  // into names_
    uint32_t length;
    uint32_t attributes;
  };
  TextView View(const Found& found) const {
    return TextView(names_).substr(found.offset, found.length);
  }

  Text names_;  // every taken name, one after the other
  std::vector<Found> found_;
  size_t next_ = 0;
  DirEntry entry_;
  std::optional<Failure> failure_;  // why the listing ended early, if it did
};

}  // namespace

std::optional<FileStat> PosixFileSystem::Stat(const Text& path) {
  std::string& native = NativeBuffer();
  if (!ToNative(path, &native) || native.empty()) return std::nullopt;
  return StatNative(native, LastName(native));
}

std::string PosixFileSystem::StatError(const Text& path) {
  if (const char* unnameable = Unnameable(path)) return unnameable;
  if (path.empty()) return ErrnoMessage(ENOENT);
  struct stat st;
  return stat(ToUtf8(path).c_str(), &st) == 0 ? std::string() : ErrnoMessage(errno);
}

std::unique_ptr<DirectoryListing> PosixFileSystem::List(const Text& path, uint32_t mask) {
  std::string native;
  if (!ToNative(path, &native) || native.empty()) return std::make_unique<EmptyListing>();
  const size_t slash = native.rfind('/');
  std::string folder = slash == std::string::npos ? "./" : native.substr(0, slash + 1);
  const std::string pattern = slash == std::string::npos ? native : native.substr(slash + 1);
  if (pattern.empty()) return List(path + u"*", mask);
  const Text text_pattern = FromUtf8(pattern);
  if (!HasWildcard(text_pattern)) {
    const auto st = StatNative(native, pattern);
    if (!st || !PassesMask(st->attributes, mask)) return std::make_unique<EmptyListing>();
    return std::make_unique<SingleListing>(DirEntry{text_pattern, st->attributes});
  }
  auto listing = std::make_unique<FolderListing>();
  const int error = listing->Read(folder, text_pattern, mask);
  if (error == ENOENT || error == ENOTDIR) return std::make_unique<EmptyListing>();
  if (error != 0) throw CannotList(folder, error);
  return listing;
}

CreateOutcome PosixFileSystem::CreateFolder(const Text& path) {
  return CreateIn(nullptr, path, path, nullptr);
}

CreateOutcome PosixFileSystem::CreateIn(const HeldFolder* parent, const Text& name,
                                        const Text& path, std::unique_ptr<HeldFolder>* held) {
  std::string refusal = PosixFolderRefusal(path);
  if (!refusal.empty()) return {CreateStatus::kFailed, std::move(refusal)};
  std::string& native = NativeBuffer();
  ToUtf8(parent != nullptr ? name : path, &native);
  const int folder = FolderOf(parent);
  if (mkdirat(folder, native.c_str(), 0777) == 0) {
    if (held != nullptr) *held = Hold(folder, native);
    return {CreateStatus::kCreated, {}};
  }
  const int error = errno;
  switch (error) {
    case EEXIST:
      return {CreateStatus::kAlreadyExists, kFileInTheWay};
    case ENOENT:
    case ENOTDIR:  // a file stands where a parent folder should be
      return {CreateStatus::kPathNotFound, ErrnoMessage(error)};
    default:
      return {CreateStatus::kFailed, ErrnoMessage(error)};
  }
}

std::optional<FolderIdentity> PosixFileSystem::IdentityOf(const HeldFolder& held) {
  struct stat at_hold;
  if (fstat(static_cast<const PosixHeldFolder&>(held).fd(), &at_hold) != 0) return {};
  return FolderIdentity{at_hold.st_dev, at_hold.st_ino};
}

bool PosixFileSystem::StillAt(const FolderIdentity& was, const Text& path) {
  std::string& native = NativeBuffer();
  struct stat at_path;
  // Gone from its path, it was moved or removed; a check that cannot be made otherwise
  // says nothing was, and the run goes on as it would.
  if (!ToNative(path, &native)) return true;
  if (stat(native.c_str(), &at_path) != 0) return errno != ENOENT && errno != ENOTDIR;
  return FolderIdentity{at_path.st_dev, at_path.st_ino} == was;
}

FolderLook PosixFileSystem::LookIn(const HeldFolder* parent, const Text& name, const Text& path,
                                   bool hold) {
  std::string& native = NativeBuffer();
  if (!ToNative(parent != nullptr ? name : path, &native) || native.empty()) return {};
  const int folder = FolderOf(parent);
  // Nothing there, or a file on the way: the name is missing. Any other error says
  // nothing of what is there.
  const auto unanswered = [](int error) {
    FolderLook look;
    if (error != ENOENT && error != ENOTDIR) {
      look.kind = FolderLook::Kind::kFailed;
      look.reason = ErrnoMessage(error);
    }
    return look;
  };
  if (hold) {
    UniqueFd fd(OpenFolderAt(folder, native));
    if (fd.valid()) {
      return {FolderLook::Kind::kFolder, std::make_unique<PosixHeldFolder>(std::move(fd)), {}};
    }
    const int error = errno;
    // No descriptor to be had: a plain look instead, and the run goes on by path below it.
    if (error != EMFILE && error != ENFILE) {
      // Not a folder, or a folder on the way that is not one: only a look tells which.
      struct stat st;
      if (error == ENOTDIR && fstatat(folder, native.c_str(), &st, 0) == 0) {
        return {FolderLook::Kind::kOther, nullptr, {}};
      }
      return unanswered(error);
    }
  }
#ifdef STATX_TYPE
  // One call, which takes what the lookup learnt rather than asking for the attributes
  // again (on a share that keeps none, a second round trip).
  struct statx st;
  if (statx(folder, native.c_str(), AT_STATX_DONT_SYNC, STATX_TYPE, &st) != 0) {
    return unanswered(errno);
  }
  const bool is_folder = S_ISDIR(st.stx_mode);
#else
  struct stat st;
  if (fstatat(folder, native.c_str(), &st, 0) != 0) return unanswered(errno);
  const bool is_folder = S_ISDIR(st.st_mode);
#endif
  return {is_folder ? FolderLook::Kind::kFolder : FolderLook::Kind::kOther, nullptr, {}};
}

std::string PosixFileSystem::ReadBytes(const Text& path) {
  std::string native;
  if (!ToNative(path, &native)) {
    const Text reason = FromUtf8(Unnameable(path));
    throw Failure(u"Cannot open the file: " + reason + u".", {path, u"cannot open: " + reason});
  }
  // Non-blocking open, so a named pipe listed by mistake cannot hang the program.
  const UniqueFd owned(open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  const int fd = owned.get();
  if (fd < 0) {
    throw CannotFailure(u"open", path, ErrnoText(errno));
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    throw CannotFailure(u"read", path, ErrnoText(errno));
  }
  if (!S_ISREG(st.st_mode)) {
    const Text problem =
        S_ISDIR(st.st_mode) ? u"is a folder, not a file" : u"is not a regular file";
    throw Failure(u"\"" + path + u"\" " + problem + u".", {path, problem});
  }
  std::string bytes;
  // One byte more than the file holds, so the read that finds the end has room and the
  // buffer never has to grow (and be copied) just to learn that nothing follows.
  bytes.resize(static_cast<size_t>(st.st_size) + 1);
  size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) bytes.resize(bytes.size() + 65536);  // the file grew
    const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw CannotFailure(u"read", path, ErrnoText(errno));
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace dirloom
