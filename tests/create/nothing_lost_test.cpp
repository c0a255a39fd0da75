// Random lists against random folder trees: whatever a list says, the run never removes,
// moves or changes what was there, never creates anything outside the drive's folder, and
// every folder it does not report as failed exists afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "create/reading_pass.h"
#include "support/creation_fixture.h"

namespace dirloom {
namespace {

namespace fs = std::filesystem;
using testing::CreationFixture;
using testing::TempDir;

struct Entry {
  fs::file_type type;
  std::string content;  // files: their bytes; links: their target
  fs::file_time_type modified;
};

// Everything below `root`, links not followed.
std::map<fs::path, Entry> Snapshot(const fs::path& root) {
  std::map<fs::path, Entry> entries;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& path = it->path();
    Entry entry{it->symlink_status().type(), {}, {}};
    if (entry.type == fs::file_type::symlink) {
      entry.content = fs::read_symlink(path).string();
    } else if (entry.type == fs::file_type::regular) {
      std::ifstream in(path, std::ios::binary);
      entry.content.assign(std::istreambuf_iterator<char>(in), {});
      entry.modified = fs::last_write_time(path);
    }
    entries[path] = std::move(entry);
  }
  return entries;
}

// Builds one random case: a tree in the drive's folder and a list that names paths in and
// around it, written in every way a list may write them.
class RandomCase {
 public:
  RandomCase(unsigned seed, const fs::path& drive) : random_(seed), drive_(drive) {}

  void MakeTree() {
    const int count = 5 + Pick(20);
    for (int i = 0; i < count; ++i) {
      const fs::path path = drive_ / RelativeName(1 + Pick(3), '/');
      std::error_code error;  // links may loop or dangle: nothing is made through those
      if (fs::exists(fs::symlink_status(path, error)) || error) continue;
      fs::create_directories(path.parent_path(), error);
      if (error || !fs::is_directory(path.parent_path(), error)) continue;
      switch (Pick(5)) {
        case 0:
        case 1:
          fs::create_directory(path);
          break;
        case 2:
          std::ofstream(path, std::ios::binary) << "content " << Pick(1000) << '\0' << "end";
          break;
        case 3:  // a link to something in the tree, or to nothing yet
          fs::create_symlink(drive_ / RelativeName(1 + Pick(2), '/'), path);
          break;
        default:
          fs::create_symlink(RelativeName(1, '/'), path);  // relative to its folder
      }
    }
  }

  std::string MakeList(const std::string& drive_rooted) {
    std::string list = "C:\\" + RelativeName(1 + Pick(3), '\\') + "\n";
    const int lines = 5 + Pick(25);
    for (int i = 0; i < lines; ++i) list += Line(drive_rooted) + (Pick(3) ? "\n" : "\r\n");
    return list;
  }

 private:
  int Pick(int n) { return static_cast<int>(random_() % n); }

  // A few names only, so lines keep meeting what the tree holds.
  std::string Name() {
    static const char* const kNames[] = {"a", "b", "c", "d.txt", "e f", "link", "."};
    return kNames[Pick(7)];
  }

  // A path of `depth` names below the drive's folder; no "..", so it cannot leave it.
  std::string RelativeName(int depth, char separator) {
    std::string name;
    for (int i = 0; i < depth; ++i) {
      std::string next = Pick(7) ? Name() : "n";
      if (next == ".") next = "a";
      name += (i ? std::string(1, separator) : "") + next;
    }
    return name;
  }

  std::string Separator() {
    static const char* const kSeparators[] = {"\\", "\\", "/", "\\\\"};
    return kSeparators[Pick(4)];
  }

  std::string Line(const std::string& drive_rooted) {
    std::string rest;
    const int depth = 1 + Pick(4);
    for (int i = 0; i < depth; ++i) rest += (i ? Separator() : "") + Name();
    if (Pick(5) == 0) rest += "\\";
    switch (Pick(8)) {
      case 0:  // relative to the current folder, which is inside the drive
        return rest;
      case 1:  // rooted: the drive's folder written from "/"
        return drive_rooted + "\\" + rest;
      case 2:  // cleaned away or trimmed before use
        return "  \"C:\\" + rest + "'?\"  ";
      case 3:
        return "Q:\\" + rest;  // unmapped
      case 4:
        return "C:\\" + rest + std::string(1, '\0') + "x";
      case 5:
        return "c:" + Separator() + ".." + Separator() + rest;  // stays on the drive
      default:
        return "C:" + Separator() + rest;
    }
  }

  std::mt19937 random_;
  fs::path drive_;
};

class NothingLostTest : public CreationFixture {};

TEST_F(NothingLostTest, RandomListsKeepEveryFileAndFolder) {
  TempDir outside;  // a neighbour of the drive's folder that nothing may touch
  std::ofstream(outside / "keep.txt") << "outside";
  const fs::path cwd = drive_ / "cwd";
  std::string rooted;  // the drive's folder as a rooted list path
  for (const char c : drive_.path().string()) rooted += c == '/' ? '\\' : c;

  for (unsigned seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    fs::remove_all(drive_.path());
    fs::create_directories(cwd);
    RandomCase random_case(seed, drive_.path());
    random_case.MakeTree();
    const std::string list = random_case.MakeList(rooted);
    const Text list_file = List("list.txt", list);

    const auto drive_before = Snapshot(drive_.path());
    const auto outside_before = Snapshot(outside.path());
    const auto lists_before = Snapshot(lists_.path());
    CreationRunResult result;
    {
      testing::InFolder in_sandbox(cwd);
      result = Run({list_file});
    }
    ASSERT_FALSE(result.stopped_by_guidance) << list;

    // What was there is there still, unchanged; what is new is a folder.
    const auto drive_after = Snapshot(drive_.path());
    for (const auto& [path, entry] : drive_before) {
      const auto now = drive_after.find(path);
      ASSERT_NE(now, drive_after.end()) << path << " is gone\n" << list;
      EXPECT_EQ(now->second.type, entry.type) << path;
      EXPECT_EQ(now->second.content, entry.content) << path;
      EXPECT_EQ(now->second.modified, entry.modified) << path;
    }
    for (const auto& [path, entry] : drive_after) {
      if (!drive_before.count(path)) {
        EXPECT_EQ(entry.type, fs::file_type::directory) << path;
      }
    }
    EXPECT_EQ(Snapshot(outside.path()).size(), outside_before.size());
    EXPECT_EQ(Snapshot(lists_.path()).size(), lists_before.size());

    // Every folder the run does not list as failed exists.
    std::vector<Text> collected;
    ASSERT_EQ(CollectPaths(FromUtf8(list), &collected), FirstLine::kPasses);
    std::vector<Text> failed;
    for (const FolderFailure& failure : result.failures) {
      EXPECT_FALSE(failure.reason.empty()) << ToUtf8(failure.path);
      failed.push_back(failure.path);
    }
    testing::InFolder in_sandbox(cwd);
    PathResolver::Result resolved;
    for (const Text& path : collected) {
      const Text clean = CleanPath(path);
      resolver_.Resolve(clean, &resolved);
      // Failures name the folder as the system does, or by the line when it names none.
      const bool named = resolved.status == PathResolver::Status::kOk;
      const auto stat = named ? native_.Stat(resolved.native) : std::nullopt;
      const bool exists = stat && (stat->attributes & kAttrDirectory);
      const Text shown = named ? resolved.native : clean;
      if (std::find(failed.begin(), failed.end(), shown) != failed.end()) continue;
      EXPECT_TRUE(exists) << ToUtf8(clean) << "\n" << list;
    }
  }
}

}  // namespace
}  // namespace dirloom
