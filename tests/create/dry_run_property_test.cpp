// Random lists of awkward names against a real folder tree, run twice through dirloom-cli:
// first as a dry run, then for real. The dry run must change nothing, print exactly the
// folders the real run then makes (each once), report the same failures and exit with the
// same status.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "app/cli/cli.h"
#include "platform/folder_rules.h"
#include "platform/native_file_system.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace dirloom {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

#ifdef _WIN32
constexpr int kCases = 150;  // every file system call goes through Wine there
constexpr bool kPathPastLimit = false;
#else
constexpr int kCases = 300;
constexpr bool kPathPastLimit = true;
#endif

// The folder names of the lists: case variants, names the system changes or refuses,
// names at and past the length limits, a file's name, "." and "..".
std::vector<std::string> ListNames() {
  std::vector<std::string> names{"x y", "sp ", "d. s", "tab\t"};
  for (const size_t length : {255, 256, 300}) names.emplace_back(length, 'L');
  std::istringstream words(
      "a A b Case CASE case file new \xC3\xA9 \xC3\x89 dot. dots.. ... nul nul.txt CON com1.log "
      "LPT9 bar|x q:x st*r . ..");
  for (std::string word; words >> word;) names.push_back(word);
  return names;
}

class RandomList {
 public:
  // `drive` is the tree as a line with a drive letter, `rooted` as one from the root.
  RandomList(unsigned seed, std::string drive, std::string rooted)
      : random_(seed), drive_(std::move(drive)), rooted_(std::move(rooted)) {}

  // Folders and files made from names every system takes, so lines keep meeting them.
  void MakeTree(const fs::path& root) {
    static const char* const kNames[] = {"a", "B", "Case", "x y", "file", "d.e"};
    for (int i = 0, count = 3 + Pick(10); i < count; ++i) {
      fs::path path = root;
      for (int depth = Pick(3); depth >= 0; --depth) path /= kNames[Pick(6)];
      std::error_code error;
      if (fs::exists(path, error)) continue;
      fs::create_directories(path.parent_path(), error);
      if (error || !fs::is_directory(path.parent_path(), error)) continue;
      if (Pick(3) == 0) {
        std::ofstream(path) << "in the way";
      } else {
        fs::create_directory(path, error);
      }
    }
  }

  std::string List() {
    std::string list = drive_ + "\\first\n";
    std::vector<std::string> lines;
    for (int i = 0, count = 10 + Pick(20); i < count; ++i) {
      lines.push_back(!lines.empty() && Pick(8) == 0 ? lines[Pick(lines.size())] : Line());
      list += lines.back() + (Pick(2) ? "\n" : "\r\n");
    }
    return list;
  }

 private:
  int Pick(size_t n) { return static_cast<int>(random_() % n); }

  // Names below the line's base folder; ".." never climbs above it.
  std::string Rest() {
    static const std::vector<std::string> kNames = ListNames();
    static const char* const kSeparators[] = {"\\", "\\", "/", "\\\\"};
    std::string rest;
    int depth = 0;
    // Now and then past the path limit. (Not under Wine, where the host's limit comes first.)
    const int names = Pick(40) == 0 && kPathPastLimit ? 18 : 1 + Pick(4);
    for (int i = 0; i < names; ++i) {
      std::string name = names > 4 ? std::string(250, 'P') : kNames[Pick(kNames.size())];
      if (name == "..") {
        if (depth == 0) continue;
        --depth;
      } else if (name != ".") {
        ++depth;
      }
      rest += (rest.empty() ? "" : kSeparators[Pick(4)]) + name;
    }
    if (Pick(6) == 0) rest += "\\";
    return rest.empty() ? "a" : rest;
  }

  std::string Line() {
    switch (Pick(4)) {
      case 0:
        return Rest();  // relative: the current folder is the tree
      case 1:
        return rooted_ + "\\" + Rest();
      default:
        return drive_ + "\\" + Rest();
    }
  }

  std::mt19937 random_;
  std::string drive_;
  std::string rooted_;
};

// Every entry below `folder`, folders marked, as the program's own file system lists them:
// the standard library of MinGW stumbles over paths longer than MAX_PATH.
void Collect(FileSystem& fs, const Text& folder, std::map<Text, bool>* entries) {
  const auto listing = fs.List(folder + kNativeSeparator, kListFolders | kListHidden | kListSystem);
  while (const DirEntry* entry = listing->Next()) {
    const Text path = folder + kNativeSeparator + entry->name;
    const bool is_folder = entry->attributes & kAttrDirectory;
    (*entries)[path] = is_folder;
    if (is_folder) Collect(fs, path, entries);
  }
}

std::map<Text, bool> Entries(FileSystem& fs, const Text& root) {
  std::map<Text, bool> entries;
  Collect(fs, root, &entries);
  return entries;
}

// Removes everything below `root`.
void Empty(FileSystem& fs, const Text& root) {
#ifdef _WIN32
  const std::map<Text, bool> entries = Entries(fs, root);
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {  // the deepest first
    const std::wstring path = L"\\\\?\\" + std::wstring(entry->first.begin(), entry->first.end());
    entry->second ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str());
  }
#else
  (void)fs;
  fs::remove_all(ToUtf8(root));
  fs::create_directory(ToUtf8(root));
#endif
}

// The path as the system compares paths.
Text Key(const Text& path) {
  Text key = path;
  for (char16_t& c : key) c = NameKey(c);
  return key;
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

TEST(DryRunPropertyTest, DryRunAnnouncesWhatTheRunDoes) {
  TempDir lists;
  TempDir tree;
  NativeFileSystem fs;
  const Text tree_text = tree.Native();
#ifdef _WIN32
  const std::string drive = ToUtf8(tree_text);
  const std::string rooted = drive.substr(2);
  const std::vector<std::string> options;
#else
  // The tree is drive C:, and its host path works as a rooted line, written with "\".
  const std::string drive = "C:";
  std::string rooted = ToUtf8(tree_text);
  std::replace(rooted.begin(), rooted.end(), '/', '\\');
  const std::vector<std::string> options{"--drive", "C=" + ToUtf8(tree_text)};
#endif
  const auto run = [&](const std::vector<std::string>& args) {
    std::vector<std::string> all = options;
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(all, fs, out, err);
    return Outcome{status, out.str(), err.str()};
  };

  for (unsigned seed = 1; seed <= kCases; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Empty(fs, tree_text);
    RandomList random(seed, drive, rooted);
    random.MakeTree(tree.path());
    const std::string list_text = random.List();
    const std::string list = ToUtf8(lists.Write("list.txt", list_text));
    SCOPED_TRACE(list_text);
    const std::map<Text, bool> before = Entries(fs, tree_text);

    testing::InFolder in_tree(tree.path());
    const Outcome dry = run({"--dry-run", list});
    ASSERT_EQ(Entries(fs, tree_text), before) << "the dry run changed the tree";
    const Outcome real = run({list});

    std::set<Text> made;
    for (const auto& [path, is_folder] : Entries(fs, tree_text)) {
      if (before.count(path)) continue;
      EXPECT_TRUE(is_folder) << ToUtf8(path);
      made.insert(Key(path));
    }
    std::set<Text> announced;
    std::istringstream lines(dry.out);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(announced.insert(Key(FromUtf8(line))).second) << "printed twice: " << line;
    }
    EXPECT_EQ(announced, made);
    EXPECT_EQ(dry.err, real.err + real.out);  // the same failures, on standard error
    EXPECT_EQ(dry.status, real.status);
    if (HasFailure()) break;
  }
  Empty(fs, tree_text);
}

}  // namespace
}  // namespace dirloom
