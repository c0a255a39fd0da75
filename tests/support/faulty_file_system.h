#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/failure.h"
#include "platform/file_system.h"

namespace dirloom::testing {

// Passes every call to the real file system, except that it refuses to list chosen folders
// and can slip extra entries into folder listings, as a file system whose contents change
// while it is scanned would, and to read chosen files. Notes every listing asked for and counts
// attribute queries.
class FaultyFileSystem : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& real) : real_(real) {}

  std::optional<FileStat> Stat(const Text& path) override {
    ++stats;
    return real_.Stat(path);
  }
  std::unique_ptr<DirectoryListing> List(const Text& path, uint32_t mask) override {
    listed.push_back(path);
    const Text folder = FolderOf(path);
    if (refused.count(folder) != 0) throw Failure(u"Cannot list the folder \"" + folder + u"\"");
    auto listing = real_.List(path, mask);
    const auto extra = extra_entries.find(folder);
    if (extra == extra_entries.end() || !(mask & kListFolders)) return listing;
    return std::make_unique<ExtendedListing>(std::move(listing), extra->second);
  }
  CreateOutcome CreateFolder(const Text& path) override { return real_.CreateFolder(path); }
  std::string ReadBytes(const Text& path) override {
    if (locked.count(path) != 0) throw Failure(u"Cannot open \"" + path + u"\": locked");
    return real_.ReadBytes(path);
  }

  // Folders (with their closing separator) whose listing raises Failure.
  std::set<Text> refused;
  // Entries that a folder listing (of the folder with its closing separator) returns last.
  std::map<Text, std::vector<DirEntry>> extra_entries;
  // Files that exist but cannot be read, as when another program holds them locked.
  std::set<Text> locked;
  std::vector<Text> listed;
  int stats = 0;

 private:
  class ExtendedListing : public DirectoryListing {
   public:
    ExtendedListing(std::unique_ptr<DirectoryListing> real, std::vector<DirEntry> extra)
        : real_(std::move(real)), extra_(std::move(extra)) {}
    DirEntry* Next() override {
      if (DirEntry* entry = real_->Next()) return entry;
      if (next_extra_ < extra_.size()) return &extra_[next_extra_++];
      return nullptr;
    }

   private:
    std::unique_ptr<DirectoryListing> real_;
    std::vector<DirEntry> extra_;
    size_t next_extra_ = 0;
  };

  // The path up to and including its last separator.
  static Text FolderOf(const Text& path) {
    const size_t separator = path.find_last_of(u"\\/");
    return separator == Text::npos ? Text() : path.substr(0, separator + 1);
  }

  FileSystem& real_;
};

}  // namespace dirloom::testing
