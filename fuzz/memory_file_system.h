#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/folder_rules.h"

namespace dirloom::fuzz {

// A POSIX-like folder tree in memory, so a fuzz run never touches the disk. Paths are
// walked name by name as the kernel does: every name but the last must be an existing
// folder ("." stays, ".." goes up), a relative path starts in "/cwd", and the length limits
// of Linux apply. Every path handed to it is noted.
class MemoryFileSystem : public FileSystem {
 public:
  static constexpr size_t kPathMax = 4096;  // bytes, with the closing NUL
  static constexpr size_t kNameMax = 255;

  MemoryFileSystem() {
    entries_[u"/"] = true;
    entries_[u"/cwd"] = true;
  }

  void AddFolder(const Text& key) { entries_[key] = true; }
  void AddFile(const Text& key) { entries_[key] = false; }

  std::optional<FileStat> Stat(const Text& path) override {
    seen.push_back(path);
    Walk walk = WalkPath(path);
    if (walk.status != CreateStatus::kCreated) return std::nullopt;
    const auto entry = entries_.find(walk.key);
    if (entry == entries_.end()) return std::nullopt;
    return FileStat{entry->second ? kAttrDirectory : kAttrArchive, 0};
  }

  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t) override {
    seen.push_back(path);
    return std::make_unique<NoEntries>();
  }

  CreateOutcome CreateFolder(const Text& path) override {
    seen.push_back(path);
    ++create_calls;
    // What the POSIX file system refuses before asking the system.
    std::string refusal = PosixFolderRefusal(path);
    if (!refusal.empty()) return {CreateStatus::kFailed, std::move(refusal)};
    Walk walk = WalkPath(path);
    if (walk.status == CreateStatus::kPathNotFound) {
      return {CreateStatus::kPathNotFound,
              walk.through_file ? NotAFolderWords() : NoSuchFolderWords()};
    }
    if (walk.status == CreateStatus::kFailed) return {CreateStatus::kFailed, "File name too long"};
    if (entries_.count(walk.key)) return {CreateStatus::kAlreadyExists, AlreadyExistsWords()};
    const auto parent = entries_.find(ParentKey(walk.key));
    // The walk has checked the parent already; a new folder never hangs in the air.
    FUZZ_CHECK(parent != entries_.end() && parent->second);
    entries_[walk.key] = true;
    created.push_back(walk.key);
    return {CreateStatus::kCreated, {}};
  }

  std::string ReadBytes(const Text& path) override {
    seen.push_back(path);
    throw Failure(u"no file contents in memory");
  }

  // True when every entry's parent is a folder that exists.
  bool TreeIsWhole() const {
    for (const auto& [key, is_folder] : entries_) {
      if (key == u"/") continue;
      const auto parent = entries_.find(ParentKey(key));
      if (parent == entries_.end() || !parent->second) return false;
    }
    return true;
  }

  const std::map<Text, bool>& entries() const { return entries_; }

  std::vector<Text> seen;     // every path handed over, in order
  std::vector<Text> created;  // keys of the folders made
  int create_calls = 0;

 private:
  class NoEntries : public DirectoryListing {
   public:
    DirEntry* Next() override { return nullptr; }
  };

  struct Walk {
    CreateStatus status = CreateStatus::kCreated;  // kCreated: `key` names the path
    Text key;
    bool through_file = false;  // kPathNotFound because a name on the way is a file
  };

  static Text ParentKey(const Text& key) {
    const size_t slash = key.rfind(u'/');
    return slash == 0 ? Text(u"/") : key.substr(0, slash);
  }

  bool IsFolder(const Text& key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() && entry->second;
  }

  Walk WalkPath(const Text& path) const {
    if (path.empty()) return {CreateStatus::kPathNotFound, {}};
    if (ToUtf8(path).size() >= kPathMax) return {CreateStatus::kFailed, {}};
    std::vector<Text> names;
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(u'/', start);
      if (end == Text::npos) end = path.size();
      if (end > start) names.push_back(path.substr(start, end - start));
      start = end + 1;
    }
    Text key = path[0] == u'/' ? Text(u"/") : Text(u"/cwd");
    for (size_t i = 0; i < names.size(); ++i) {
      const Text& name = names[i];
      if (ToUtf8(name).size() > kNameMax) return {CreateStatus::kFailed, {}};
      // Walking through a name needs it to be a folder, the last one included, unless
      // the last one is a plain name that is looked up or created.
      if (name == u"..") {
        key = ParentKey(key);
      } else if (name != u".") {
        key = key == u"/" ? u"/" + name : key + u"/" + name;
      }
      const bool last = i + 1 == names.size();
      if (!last || name == u"." || name == u"..") {
        if (!IsFolder(key)) return {CreateStatus::kPathNotFound, {}, entries_.count(key) != 0};
      }
    }
    return {CreateStatus::kCreated, key};
  }

  std::map<Text, bool> entries_;  // key -> is a folder
};

}  // namespace dirloom::fuzz
