#include "platform/windows/windows_file_system.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/failure.h"
#include "platform/folder_rules.h"
#include "platform/windows/system_message.h"
#include "platform/windows/unique_handle.h"
#include "platform/windows/wide_path.h"

namespace dirloom {
namespace {

bool IsDotEntry(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// Errors after which a listing simply finds nothing: no match, no such folder or drive.
bool MeansNothingThere(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_NO_MORE_FILES:
    case ERROR_INVALID_NAME:  // a name the system refuses cannot exist
    case ERROR_INVALID_DRIVE:
    case ERROR_NOT_READY:  // a drive without a medium
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
      return true;
    default:
      return false;
  }
}

// The folder part of a listing's path, its separator kept.
Text FolderOf(const Text& path) {
  const size_t separator = path.find_last_of(u"\\/");
  return separator == Text::npos ? Text(u".") : path.substr(0, separator + 1);
}

Failure CannotList(const Text& path, DWORD error) {
  return CannotFailure(u"list the folder", FolderOf(path), SystemMessage(error));
}

class EmptyListing : public DirectoryListing {
 public:
  DirEntry* Next() override { return nullptr; }
};

// One FindFirstFileExW search; the handle lives exactly as long as the listing. A read
// error half-way raises Failure once what was listed before it is handed out.
class FindListing : public DirectoryListing {
 public:
  FindListing(UniqueSearch search, const WIN32_FIND_DATAW& first, uint32_t mask, const Text& path)
      : search_(std::move(search)), data_(first), mask_(mask), path_(path) {}

  DirEntry* Next() override {
    while (!done_) {
      if (pending_) {
        pending_ = false;
      } else if (!FindNextFileW(search_.get(), &data_)) {
        const DWORD error = GetLastError();
        if (error != ERROR_NO_MORE_FILES) throw CannotList(path_, error);
        done_ = true;
        break;
      }
      if (IsDotEntry(data_.cFileName)) continue;
      const uint32_t attributes = data_.dwFileAttributes;
      if (!PassesMask(attributes, mask_)) continue;
      entry_.name.assign(reinterpret_cast<const char16_t*>(data_.cFileName));
      entry_.attributes = attributes;
      return &entry_;
    }
    return nullptr;
  }

 private:
  UniqueSearch search_;
  DirEntry entry_;
  WIN32_FIND_DATAW data_;
  uint32_t mask_;
  Text path_;
  bool pending_ = true;  // data_ holds the first entry, not yet returned
  bool done_ = false;
};

int64_t Size(DWORD high, DWORD low) {
  return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}

// The attributes of a link describe the link itself (a file link has no length of its own):
// take kind and length from its target, keeping the link's mark. A dangling link stays as
// it is.
void FollowLink(const std::wstring& path, FileStat* stat) {
  const UniqueFile target(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!target || !GetFileInformationByHandle(target.get(), &info)) {
    return;
  }
  stat->attributes = info.dwFileAttributes | kAttrReparsePoint;
  stat->size = Size(info.nFileSizeHigh, info.nFileSizeLow);
}

}  // namespace

std::optional<FileStat> WindowsFileSystem::Stat(const Text& path) {
  const auto wide = ToWidePath(path);
  if (!wide || wide->empty()) return std::nullopt;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  FileStat stat;
  stat.attributes = data.dwFileAttributes;
  stat.size = Size(data.nFileSizeHigh, data.nFileSizeLow);
  if (stat.attributes & kAttrReparsePoint) FollowLink(*wide, &stat);
  return stat;
}

std::string WindowsFileSystem::StatError(const Text& path) {
  const auto wide = ToWidePath(path);
  if (!wide) return kNulInPath;
  if (wide->empty()) return SystemMessageUtf8(ERROR_PATH_NOT_FOUND);
  if (GetFileAttributesW(wide->c_str()) != INVALID_FILE_ATTRIBUTES) return {};
  return SystemMessageUtf8(GetLastError());
}

std::unique_ptr<DirectoryListing> WindowsFileSystem::List(const Text& path, uint32_t mask) {
  if (path.empty()) return std::make_unique<EmptyListing>();
  if (path.back() == u'\\' || path.back() == u'/') return List(path + u"*", mask);
  const auto wide = ToWidePath(path);
  if (!wide) return std::make_unique<EmptyListing>();
  WIN32_FIND_DATAW first;
  UniqueSearch search(
      FindFirstFileExW(wide->c_str(), FindExInfoBasic, &first, FindExSearchNameMatch, nullptr, 0));
  if (!search) {
    const DWORD error = GetLastError();
    if (MeansNothingThere(error)) return std::make_unique<EmptyListing>();
    throw CannotList(path, error);
  }
  return std::make_unique<FindListing>(std::move(search), first, mask, path);
}

CreateOutcome WindowsFileSystem::CreateFolder(const Text& path) {
  // Names the system would refuse, turn into something else (devices, closing dots) or,
  // past its length limit, wrap around, are refused before it is asked.
  std::string refusal = WindowsFolderRefusal(path);
  if (!refusal.empty()) return {CreateStatus::kFailed, std::move(refusal)};
  const auto wide = ToWidePath(path);
  if (!wide) return {CreateStatus::kFailed, kNulInPath};
  if (CreateDirectoryW(wide->c_str(), nullptr)) {
    // A device name such as "nul.txt" can be "created" without any folder appearing.
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return {CreateStatus::kCreated, {}};
    }
    return {CreateStatus::kFailed, "reported as created, but no folder is there"};
  }
  const DWORD error = GetLastError();
  switch (error) {
    case ERROR_ALREADY_EXISTS:
      return {CreateStatus::kAlreadyExists, kFileInTheWay};
    case ERROR_PATH_NOT_FOUND:
      return {CreateStatus::kPathNotFound, SystemMessageUtf8(error)};
    default:
      return {CreateStatus::kFailed, SystemMessageUtf8(error)};
  }
}

std::string WindowsFileSystem::ReadBytes(const Text& path) {
  const auto wide = ToWidePath(path);
  if (!wide)
    throw Failure(u"The path holds a NUL character.", {path, u"the path holds a NUL character"});
  // Others may go on reading, writing or deleting the file while we read it, as editors do.
  const UniqueFile file(CreateFileW(wide->c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    throw CannotFailure(u"open", path, SystemMessage(error));
  }
  // A device (CON, a pipe) would wait for input that never comes.
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    throw Failure(u"\"" + path + u"\" is not a regular file.", {path, u"is not a regular file"});
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(file.get(), &size)) {
    const DWORD error = GetLastError();
    throw CannotFailure(u"read", path, SystemMessage(error));
  }
  std::string bytes;
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) bytes.resize(bytes.size() + 65536);  // the file grew
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(bytes.size() - filled, 1u << 30));
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data() + filled, wanted, &got, nullptr)) {
      const DWORD error = GetLastError();
      throw CannotFailure(u"read", path, SystemMessage(error));
    }
    if (got == 0) break;
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace dirloom
