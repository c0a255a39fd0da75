/*
 * Checks DropPaths, which appends each dropped item to the list in drop order. A file is added as
 * it stands, even a repeat or a "~" name. A folder is replaced by the files of its tree, minus "~"
 * names and hidden subfolders. An item that cannot be examined, or a subfolder that cannot be
 * listed, is reported once and the drop goes on, and the returned count matches the number of
 * reports.
 */
#include <gtest/gtest.h>

#include "filelist/list_command_fixture.h"
#include "filelist/list_commands.h"
#include "support/faulty_file_system.h"

namespace dirloom {
namespace {

using testing::FaultyFileSystem;

class DropTest : public testing::ListCommandTest {
 protected:
  // Uses the fixture's real file system unless a faulty one is passed, so one test can make a
  // listing fail.
  int Drop(const std::vector<Text>& paths, FileSystem* fs = nullptr) {
    // The last context field is left empty here, while the samples tests set it to the folder that
    // holds "Samples".
    ListCommandContext context{fs ? *fs : real_fs_, ui_, reporter_, shell_, settings_, list_, u""};
    return DropPaths(context, paths);
  }
};

TEST_F(DropTest, FilesAreAppendedAsDroppedInOrder) {
  const Text picture = dir_.Write("photo.jpg", "x");
  const Text lock = dir_.Write("~lock.txt", "x");  // the "~" rule is for folder contents only
  // The repeated picture is added twice, because a drop keeps duplicates.
  Drop({picture, lock, picture});
  EXPECT_EQ(list_.entries(), (std::vector<Text>{picture, lock, picture}));
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DropTest, AFolderAddsEveryFileOfItsTreeButTildeNames) {
  for (const char* file : {"F/a.txt", "F/~lock.txt", "F/sub/b.txt", "F/.hidden", "F/noext",
                           "F/sub/deeper/c.md", "F/.dot/x.txt"}) {
    dir_.Write(file, "x");
  }
  testing::Hide(dir_ / "F/.hidden");
  testing::Hide(dir_ / "F/.dot");
  Drop({In("F")});
  // A hidden file inside the folder is kept, but the hidden subfolder ".dot" and everything under
  // it are left out, as is "~lock.txt".
  EXPECT_EQ(list_.entries(), (std::vector<Text>{In("F/.hidden"), In("F/a.txt"), In("F/noext"),
                                                In("F/sub/b.txt"), In("F/sub/deeper/c.md")}));
  EXPECT_TRUE(ui_.messages.empty());
  EXPECT_TRUE(ui_.pointer_history.empty());  // no busy pointer for a drop
}

TEST_F(DropTest, FilesAndFoldersKeepTheDropsOrder) {
  dir_.Write("one/a.txt", "x");
  dir_.Write("two/b.txt", "x");
  dir_.Write("two/in/c.txt", "x");
  const Text loose = dir_.Write("loose.txt", "x");
  // Each folder is expanded in its own place in the drop, so the loose file stays between the two
  // folders' files.
  Drop({In("two"), loose, In("one")});
  EXPECT_EQ(list_.entries(),
            (std::vector<Text>{In("two/b.txt"), In("two/in/c.txt"), loose, In("one/a.txt")}));
}

// Dropped directly, a hidden folder becomes one entry for the folder path itself, and its contents
// are not listed.
TEST_F(DropTest, AHiddenFolderIsAddedAsAFile) {
  dir_.Write(".config/x.txt", "x");
  testing::Hide(dir_ / ".config");
  Drop({In(".config")});
  EXPECT_EQ(list_.entries(), (std::vector<Text>{In(".config")}));
}

// Nested empty folders give no entries, no message and a return of 0.
TEST_F(DropTest, AnEmptyFolderAddsNothingAndSaysNothing) {
  dir_.MakeFolder("empty/also-empty");
  EXPECT_EQ(Drop({In("empty")}), 0);
  EXPECT_EQ(list_.Count(), 0u);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(DropTest, AnItemThatCannotBeExaminedIsReportedAndTheDropGoesOn) {
  const Text before = dir_.Write("before.txt", "x");
  const Text after = dir_.Write("after.txt", "x");
  // The missing middle item gives a return of 1, and the items on either side are still added in
  // order.
  EXPECT_EQ(Drop({before, In("vanished.txt"), after}), 1);
  EXPECT_EQ(list_.entries(), (std::vector<Text>{before, after}));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find(In("vanished.txt")), Text::npos);
  EXPECT_NE(Reports()[0].find(u"in Dirweave11/7/2013.Form1.ListView1_OLEDragDrop at line"),
            Text::npos);
}

TEST_F(DropTest, AnUnlistableSubfolderIsReportedOnceAndTheRestKept) {
  for (const char* file : {"F/a.txt", "F/bad/b.txt", "F/good/c.txt"}) dir_.Write(file, "x");
  const Text next = dir_.Write("next.txt", "x");
  FaultyFileSystem fs(real_fs_);
  // A refused listing is matched by its folder path plus a trailing separator, so only "bad" fails
  // and its sibling "good" is still scanned.
  fs.refused = {In("F/bad") + kNativeSeparator};
  EXPECT_EQ(Drop({In("F"), next}, &fs), 1);
  EXPECT_EQ(list_.entries(), (std::vector<Text>{In("F/a.txt"), In("F/good/c.txt"), next}));
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find(In("F/bad")), Text::npos);
}

}  // namespace
}  // namespace dirloom
