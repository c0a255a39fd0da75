/*
 * Checks the folder-gathering helpers CollectSubfolders, ListFiles and BrowseFolder.
 * CollectSubfolders widens a vector of folder paths, each ending in the native separator, level by
 * level by listing each one in turn. It takes a file system, a callback it calls to let window
 * events run, the vector to extend, whether to go below the first level, and a vector that
 * receives folders it could not list with a reason. ListFiles gives the matching file names of one
 * folder. FaultyFileSystem wraps the native one so tests can refuse listings, inject extra
 * entries, and count listings and stats.
 */
#include "filelist/add_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/native_file_system.h"
#include "support/fake_ui.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/tree.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dirloom {
namespace {

using testing::FakeUi;
using testing::FaultyFileSystem;
using testing::NativeIn;
using testing::TempDir;

class AddFolderTest : public ::testing::Test {
 protected:
  // Folder paths passed to and returned by CollectSubfolders end in the native separator, and
  // refused sets must use the same form.
  Text Folder(std::string_view relative) { return NativeIn(dir_, relative) + kNativeSeparator; }

  std::vector<Text> Collect(FileSystem& fs, std::string_view root,
                            std::vector<UnlistedFolder>* unlisted_out = nullptr) {
    // The vector starts with the root and is appended to in place, so the root stays first.
    std::vector<Text> folders{Folder(root)};
    std::vector<UnlistedFolder> unlisted;
    CollectSubfolders(
        fs, [this] { ++events_run_; }, folders, true, unlisted);
    if (unlisted_out) *unlisted_out = unlisted;
    return folders;
  }

  TempDir dir_;
  NativeFileSystem fs_;
  int events_run_ = 0;
};

TEST_F(AddFolderTest, GathersFoldersLevelByLevel) {
  for (const char* folder : {"R/A/A1/X", "R/B/B1", "R/B/B2"}) dir_.MakeFolder(folder);
  dir_.Write("R/A/file.txt", "x");  // plain files are not kept
  const std::vector<Text> folders = Collect(fs_, "R");

  // Breadth first: R, then R's children, then its grandchildren, then X.
  EXPECT_EQ(folders, (std::vector<Text>{Folder("R"), Folder("R/A"), Folder("R/B"), Folder("R/A/A1"),
                                        Folder("R/B/B1"), Folder("R/B/B2"), Folder("R/A/A1/X")}));
}

TEST_F(AddFolderTest, WithoutRecursionOnlyOneLevelIsAdded) {
  dir_.MakeFolder("R/A/A1");
  std::vector<Text> folders{Folder("R")};
  std::vector<UnlistedFolder> unlisted;
  // With recursion off only R is listed, so A1 under A never appears.
  CollectSubfolders(
      fs_, [] {}, folders, false, unlisted);
  EXPECT_EQ(folders, (std::vector<Text>{Folder("R"), Folder("R/A")}));
}

TEST_F(AddFolderTest, HiddenFoldersLinksAndOddNamesAreNotEntered) {
  dir_.MakeFolder("R/.hidden/inside");
  testing::Hide(dir_ / "R/.hidden");
  dir_.MakeFolder("R/seen");
#ifndef _WIN32
  // A "?" in a folder name keeps it out without an unlisted record.
  dir_.MakeFolder("R/what?");
  // A link back up the tree would make the gathering go round forever.
  std::filesystem::create_directory_symlink(dir_ / "R", dir_ / "R/seen/loop");
#endif
  std::vector<UnlistedFolder> unlisted;
  // Only R and seen come back: the hidden folder, the odd name and the link are all left out, and
  // none counts as unlisted.
  EXPECT_EQ(Collect(fs_, "R", &unlisted), (std::vector<Text>{Folder("R"), Folder("R/seen")}));
  EXPECT_TRUE(unlisted.empty());
}

TEST_F(AddFolderTest, EachFolderIsListedOnceAndNoEntryIsQueriedAgain) {
  for (const char* folder : {"R/A/A1", "R/B"}) dir_.MakeFolder(folder);
  for (const char* file : {"R/a.txt", "R/A/b.txt", "R/A/A1/c.txt"}) dir_.Write(file, "x");
  FaultyFileSystem fs(fs_);
  Collect(fs, "R");
  // Each folder is listed exactly once, in gathering order, and Stat is never called because entry
  // attributes come from the listing.
  EXPECT_EQ(fs.listed,
            (std::vector<Text>{Folder("R"), Folder("R/A"), Folder("R/B"), Folder("R/A/A1")}));
  EXPECT_EQ(fs.stats, 0);  // the listing's own attributes decide
}

TEST_F(AddFolderTest, AFolderThatCannotBeListedIsSkippedAndTheRestKept) {
  for (const char* folder : {"R/A/A1", "R/B/B1"}) dir_.MakeFolder(folder);
  FaultyFileSystem fs(fs_);
  fs.refused.insert(Folder("R/A"));
  std::vector<UnlistedFolder> unlisted;
  const std::vector<Text> folders = Collect(fs, "R", &unlisted);
  // A itself was found by R's listing; only what lies below it is missing.
  EXPECT_EQ(folders,
            (std::vector<Text>{Folder("R"), Folder("R/A"), Folder("R/B"), Folder("R/B/B1")}));
  ASSERT_EQ(unlisted.size(), 1u);
  // The record names A, and its reason text includes that path.
  EXPECT_EQ(unlisted[0].folder, Folder("R/A"));
  EXPECT_NE(unlisted[0].reason.find(Folder("R/A")), Text::npos);
}

#ifndef _WIN32
TEST_F(AddFolderTest, AnUnreadableFolderOnDiskIsSkipped) {
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every folder";
  for (const char* folder : {"R/locked/below", "R/open/deeper"}) dir_.MakeFolder(folder);
  // Mode 0 on R/locked gives a real listing failure; locked itself is kept because R's listing
  // found it.
  ASSERT_EQ(chmod((dir_ / "R/locked").c_str(), 0), 0);
  std::vector<UnlistedFolder> unlisted;
  const std::vector<Text> folders = Collect(fs_, "R", &unlisted);
  EXPECT_EQ(folders, (std::vector<Text>{Folder("R"), Folder("R/locked"), Folder("R/open"),
                                        Folder("R/open/deeper")}));
  ASSERT_EQ(unlisted.size(), 1u);
  EXPECT_EQ(unlisted[0].folder, Folder("R/locked"));
}

// A name that is no text cannot be entered by its stand-in: it is named, not skipped.
TEST_F(AddFolderTest, AFolderWhoseNameIsNotUtf8IsNamedAsNotListed) {
  dir_.MakeFolder("R/fine");
  // Made through std::filesystem because the name holds a byte that is not valid UTF-8 and cannot
  // be written as Text.
  std::filesystem::create_directories(dir_.path() / "R" / std::string("bad\xff") / "below");
  std::vector<UnlistedFolder> unlisted;
  EXPECT_EQ(Collect(fs_, "R", &unlisted), (std::vector<Text>{Folder("R"), Folder("R/fine")}));
  ASSERT_EQ(unlisted.size(), 1u);
  // The record shows U+FFFD where the byte was, followed by "/"; "below" is never reached.
  EXPECT_EQ(unlisted[0].folder, Folder("R") + u"bad\uFFFD/");
  EXPECT_NE(unlisted[0].reason.find(u"its name is not valid UTF-8"), Text::npos);
}
#endif

TEST_F(AddFolderTest, EntriesThatVanishOrCannotBeReadAreNotEntered) {
  dir_.MakeFolder("R/real");
  FaultyFileSystem fs(fs_);
  // Listed, then gone before anyone looks: the file system gives no attributes for it.
  fs.extra_entries[Folder("R")] = {DirEntry{u"ghost", kAttrUnreadable},
                                   DirEntry{u"gone", kAttrDirectory}};
  std::vector<UnlistedFolder> unlisted;
  const std::vector<Text> folders = Collect(fs, "R", &unlisted);
  // "gone" claims to be a folder; its listing finds nothing, which is no failure.
  EXPECT_EQ(folders, (std::vector<Text>{Folder("R"), Folder("R/real"), Folder("R/gone")}));
  EXPECT_TRUE(unlisted.empty());
  // ghost carries the unreadable attribute, so it is never listed as a folder.
  EXPECT_EQ(std::count(fs.listed.begin(), fs.listed.end(), Folder("R/ghost")), 0);
}

TEST_F(AddFolderTest, WindowEventsRunWhileFoldersAreGathered) {
  // R holds A, B and one file; A and B are empty.
  dir_.MakeFolder("R/A");
  dir_.MakeFolder("R/B");
  dir_.Write("R/f.txt", "x");
  Collect(fs_, "R");
  // R: once after starting, once per entry (3), once per folder handed back (2);
  // A and B: once after starting each.
  EXPECT_EQ(events_run_, 1 + 3 + 2 + 2);
}

TEST_F(AddFolderTest, ListFilesGivesFilesOfOneFolderOnly) {
  dir_.Write("F/a.txt", "x");
  dir_.Write("F/READ.TXT", "x");
  dir_.Write("F/.hidden.txt", "x");
  testing::Hide(dir_ / "F/.hidden.txt");
  dir_.Write("F/~lock.txt", "x");  // callers filter, not ListFiles
  dir_.Write("F/notes.md", "x");
  dir_.Write("F/sub.txt/inner.txt", "x");  // a folder, even with a matching name
  const std::vector<Text> expected{u".hidden.txt", u"a.txt", u"READ.TXT", u"~lock.txt"};
  // The folder with or without its trailing separator gives the same names.
  for (const Text& folder : {NativeIn(dir_, "F"), Folder("F")}) {
    // Names only, sorted regardless of case, with hidden and "~" files included and the folder
    // sub.txt excluded.
    EXPECT_EQ(ListFiles(fs_, folder, u"*.txt"), expected);
  }
  // "*.*" gives all five files in F: .hidden.txt, a.txt, READ.TXT, ~lock.txt and notes.md.
  EXPECT_EQ(ListFiles(fs_, NativeIn(dir_, "F"), u"*.*").size(), 5u);
  // A missing folder gives an empty result rather than an exception, unlike the refused folder
  // below.
  EXPECT_TRUE(ListFiles(fs_, NativeIn(dir_, "missing"), u"*.*").empty());
}

TEST_F(AddFolderTest, ListFilesRaisesWhenTheFolderCannotBeListed) {
  dir_.MakeFolder("F");
  FaultyFileSystem fs(fs_);
  fs.refused.insert(Folder("F"));
  // A refusal surfaces here as Failure, whereas CollectSubfolders records it in unlisted.
  EXPECT_THROW(ListFiles(fs, NativeIn(dir_, "F"), u"*.*"), Failure);
}

TEST(BrowseFolderTest, PathEndsAtItsFirstNul) {
  FakeUi ui;
  // The browse result carries text after an embedded NUL, which BrowseFolder must cut off.
  ui.browse_result = Text(u"C:\\chosen") + u'\0' + u"junk";
  EXPECT_EQ(BrowseFolder(ui, u"Please select folder:"), u"C:\\chosen");
  EXPECT_EQ(ui.browse_prompts, (std::vector<Text>{u"Please select folder:"}));
  ui.browse_result.clear();
  // An empty result, as from a cancelled browser, comes back empty.
  EXPECT_EQ(BrowseFolder(ui, u"x"), u"");
}

}  // namespace
}  // namespace dirloom
