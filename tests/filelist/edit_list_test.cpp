/*
 * Exercises the commands that read or edit the list through a ListCommandContext. Positions passed
 * to Select start at 1. PreviewSelected gives the selected file's text, "empty file" for a
 * zero-length file, and empty text for a missing file. It gives nullopt when nothing is selected
 * or a read fails, and a failed read is reported. RemoveSelected and ClearList change only the
 * list, while LoadSamples appends the top-level files of the "Samples" folder on every call and
 * then always asks whether to open that folder.
 */
#include <gtest/gtest.h>

#include "filelist/list_command_fixture.h"
#include "filelist/list_commands.h"
#include "support/faulty_file_system.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dirloom {
namespace {

class EditListTest : public testing::ListCommandTest {
 protected:
  // Each call builds a fresh context over the fixture's real file system and its list, with an
  // empty last field.
  ListCommandContext Context() { return {real_fs_, ui_, reporter_, shell_, settings_, list_, u""}; }
  // Entries are appended in order, so the first one sits at position 1.
  void Fill(std::initializer_list<Text> entries) {
    for (const Text& entry : entries) list_.Append(entry);
  }
};

TEST_F(EditListTest, PreviewShowsWhatTheReaderGives) {
  // "deleted.txt" is never written, so its preview is empty text and, as the final check shows, no
  // report is made.
  Fill({dir_.Write("list.txt", "C:\\a\r\nC:\\b\r\n"), dir_.Write("empty.txt", ""),
        In("deleted.txt")});
  ListCommandContext context = Context();
  struct Case {
    size_t position;
    Text preview;
  };
  // Each case selects one position and expects that entry's preview text.
  for (const Case& c : {Case{1, u"C:\\a\r\nC:\\b\r\n"}, Case{2, u"empty file"}, Case{3, u""}}) {
    list_.Select(c.position);
    EXPECT_EQ(PreviewSelected(context), c.preview) << c.position;
  }
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(EditListTest, NoSelectionLeavesThePreviewAlone) {
  ListCommandContext context = Context();
  // Appending does not select, so a filled list with no selection also gives nullopt.
  EXPECT_EQ(PreviewSelected(context), std::nullopt);  // empty list
  Fill({dir_.Write("a.txt", "x")});
  EXPECT_EQ(PreviewSelected(context), std::nullopt);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(EditListTest, AnUnreadableFileIsReportedAndThePreviewKept) {
  const Text locked = dir_.Write("locked.txt", "C:\\a\n");
  testing::FaultyFileSystem fs(real_fs_);
  // Reads of a path in `locked` fail in the faulty file system while the file really exists, so
  // the failure comes from the read and not from a missing file.
  fs.locked.insert(locked);
  Fill({locked});
  list_.Select(1);
  ListCommandContext context{fs, ui_, reporter_, shell_, settings_, list_, u""};
  // nullopt tells the caller to keep whatever preview it already shows.
  EXPECT_EQ(PreviewSelected(context), std::nullopt);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find(u"in Dirweave11/7/2013.Form1.ListView1_Click at line 100"),
            Text::npos);
}

#ifndef _WIN32
TEST_F(EditListTest, AFileWithoutReadPermissionIsReported) {
  // Root can read a file whose mode is 0, so the test could not fail its read.
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every file";
  const Text locked = dir_.Write("locked.txt", "C:\\a\n");
  // Mode 0 removes every permission, so opening the file for reading fails.
  ASSERT_EQ(chmod((dir_ / "locked.txt").c_str(), 0), 0);
  Fill({locked});
  list_.Select(1);
  ListCommandContext context = Context();
  EXPECT_EQ(PreviewSelected(context), std::nullopt);
  EXPECT_EQ(Reports().size(), 1u);
}
#endif

TEST_F(EditListTest, RemovingClosesTheGap) {
  Fill({u"1", u"2", u"3", u"4", u"5"});
  list_.Select(3);
  // Position 3 is the entry "3", and the entries after it move up.
  RemoveSelected(list_);
  EXPECT_EQ(list_.entries(), (std::vector<Text>{u"1", u"2", u"4", u"5"}));
}

TEST_F(EditListTest, RemovingWithoutASelectionChangesNothing) {
  RemoveSelected(list_);  // empty list
  Fill({u"a", u"a"});
  RemoveSelected(list_);
  list_.Select(7);  // stale: no such entry any more
  RemoveSelected(list_);
  EXPECT_EQ(list_.entries(), (std::vector<Text>{u"a", u"a"}));
  list_.Select(2);
  // Position 2 picks the second "a", so exactly one of the two equal entries is removed.
  RemoveSelected(list_);  // one of two equal entries goes, the other stays
  EXPECT_EQ(list_.entries(), (std::vector<Text>{u"a"}));
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(EditListTest, ClearEmptiesTheListQuietly) {
  ListCommandContext context = Context();
  ClearList(context);  // already empty
  Fill({u"a", u"b"});
  ClearList(context);
  EXPECT_EQ(list_.Count(), 0u);
  list_.Append(u"c");
  // After a clear, positions start again at 1 for new entries.
  EXPECT_EQ(list_.ItemText(1), u"c");
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(EditListTest, AFailingClearIsReportedAtItsOneLine) {
  // A list whose Clear always throws, to show that ClearList reports the exception instead of
  // letting it escape.
  class Stuck : public MemoryFileList {
   public:
    void Clear() override { throw std::runtime_error("the list is busy"); }
  } list;
  ListCommandContext context{real_fs_, ui_, reporter_, shell_, settings_, list, u""};
  ClearList(context);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_NE(Reports()[0].find(u"in Dirweave11/7/2013.Form1.PushButton5_Click at line 100"),
            Text::npos);
}

class SamplesTest : public testing::ListCommandTest {
 protected:
  void Load() {
    // The last context field is the temporary folder, and "Samples" is looked for under it.
    ListCommandContext context{real_fs_, ui_, reporter_, shell_, settings_, list_, dir_.Native()};
    LoadSamples(context);
  }
  Text Samples() const { return In("Samples"); }
};

TEST_F(SamplesTest, EverySampleFileIsAppendedEachTime) {
  // Unlike a dropped folder's tree, "~" and hidden names are loaded, but "sub/d.txt" is not,
  // because only the folder's own files are taken.
  for (const char* file : {"Samples/a.txt", "Samples/~b.txt", "Samples/.c", "Samples/sub/d.txt"}) {
    dir_.Write(file, "x");
  }
  testing::Hide(dir_ / "Samples/.c");
  list_.Append(u"earlier");
  Load();
  Load();
  const Text a = In("Samples/a.txt"), b = In("Samples/~b.txt"), c = In("Samples/.c");
  // Two loads append the three files twice after the earlier entry, and nothing already in the
  // list is removed.
  EXPECT_EQ(list_.entries(), (std::vector<Text>{u"earlier", c, a, b, c, a, b}));
}

TEST_F(SamplesTest, TheQuestionComesAlwaysAndOnlyYesOpensTheFolder) {
  // With no answer queued, the question is answered No, so nothing is opened, and a missing folder
  // adds nothing.
  Load();  // no sample folder at all, answered No
  EXPECT_EQ(list_.Count(), 0u);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            u"Would you like this software to open the folder where these sample files are "
            u"stored (so that you can view them before working with them)?");
  EXPECT_EQ(ui_.messages[0].kind, MessageKind::kQuestion);
  EXPECT_EQ(ui_.messages[0].caption, u"");
  EXPECT_TRUE(shell_.opened.empty());

  ui_.answers.push_back(Answer::kYes);
  Load();
  ASSERT_EQ(shell_.opened.size(), 1u);
  // The folder is opened with a trailing separator and a fixed working folder, on every platform.
  EXPECT_EQ(shell_.opened[0].target, Samples() + kNativeSeparator);
  EXPECT_EQ(shell_.opened[0].working_folder, u"C:\\");
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace dirloom
