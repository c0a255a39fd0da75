/*
 * Checks the command that asks for a file extension, then a folder, and appends every matching
 * file in that folder's tree to the list. Run queues the typed answer and the browse result on the
 * fake UI, then calls AddFolderFiles. It uses the fixture's real file system or a FaultyFileSystem
 * that refuses chosen listings. The answer is saved under the Extension setting before browsing,
 * the hourglass shows only while scanning, and window events are pumped during the scan. Folders
 * that cannot be listed go into a single report, and the rest of the tree is still added.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "filelist/list_command_fixture.h"
#include "filelist/list_commands.h"
#include "support/faulty_file_system.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dirloom {
namespace {

using testing::FakeSettings;
using testing::FaultyFileSystem;

// The settings key the command writes the typed extension to; tests read it back through
// FakeSettings::values.
const FakeSettings::Key kExtension{kSettingsApp, kSettingsSection, u"Extension"};

class AddFolderCommandTest : public testing::ListCommandTest {
 protected:
  // Answers the two questions and runs the command.
  void Run(const Text& answer, const Text& folder, FileSystem* fs = nullptr) {
    // An empty answer stands for cancelling the prompt, an empty folder for cancelling the
    // browser.
    ui_.inputs.push_back(answer);
    ui_.browse_result = folder;
    // A null fs means the real file system; passing a FaultyFileSystem lets a test refuse
    // listings.
    ListCommandContext context{fs ? *fs : real_fs_, ui_, reporter_, shell_, settings_, list_, u""};
    AddFolderFiles(context);
  }

  // Builds a tree the filter must sort out: an upper-case extension, a hidden file and a hidden
  // folder, names holding "~" at the start and at the end, a file with no extension, a non-txt
  // file, and the empty folder R/B/B1.
  void MakeTree() {
    for (const char* file : {"R/a.txt", "R/READ.TXT", "R/.hidden.txt", "R/~$report.txt",
                             "R/notes~.txt", "R/noext", "R/pic.png", "R/A/b.txt", "R/A/A1/c.txt",
                             "R/A/A1/X/d.txt", "R/B/e.txt", "R/.secret/f.txt"}) {
      dir_.Write(file, "C:\\x\n");
    }
    dir_.MakeFolder("R/B/B1");
    testing::Hide(dir_ / "R/.hidden.txt");
    testing::Hide(dir_ / "R/.secret");
  }
};

TEST_F(AddFolderCommandTest, AddsMatchingFilesOfTheWholeTreeLevelByLevel) {
  MakeTree();
  // Expected order is R's own files regardless of case (.hidden.txt, a.txt, notes~.txt, READ.TXT),
  // then A's and B's, then A1's, then X's. ~$report.txt is dropped for its leading "~" while
  // notes~.txt stays, and the hidden file is kept, though f.txt inside the hidden .secret is not.
  Run(u"txt", In("R"));

  EXPECT_EQ(ui_.prompts, (std::vector<Text>{u"Enter file extension to load:\r\r(* for all "
                                            u"files, txt for all txt files, doc for all doc "
                                            u"files, etc.)|txt"}));
  EXPECT_EQ(ui_.browse_prompts, (std::vector<Text>{u"Please select folder:"}));
  EXPECT_EQ(settings_.values[kExtension], u"txt");
  // Level by level, each folder in name order; no "~" names, no hidden folder.
  EXPECT_EQ(list_.entries(),
            (std::vector<Text>{In("R/.hidden.txt"), In("R/a.txt"), In("R/notes~.txt"),
                               In("R/READ.TXT"), In("R/A/b.txt"), In("R/B/e.txt"),
                               In("R/A/A1/c.txt"), In("R/A/A1/X/d.txt")}));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(AddFolderCommandTest, AnswersAreUsedAsTyped) {
  MakeTree();
  dir_.Write("R/b..txt", "x");
  // Worked counts: with b..txt the tree holds 13 files. "*" drops ~$report.txt and the file under
  // .secret to give 11, and "TxT" keeps the 9 of those ending in .txt.
  const std::tuple<Text, size_t> cases[] = {
      {u"*", 11},    // every file but "~" names, with or without a dot
      {u"TxT", 9},   // letters match regardless of case
      {u".txt", 1},  // not cleaned: "*..txt"
      {u"doc", 0},
  };
  for (const auto& [answer, count] : cases) {
    list_.Clear();
    Run(answer, In("R"));
    EXPECT_EQ(list_.Count(), count) << ToUtf8(answer);
    // The setting keeps the answer exactly as typed, case and leading dot included.
    EXPECT_EQ(settings_.values[kExtension], answer);
  }
  list_.Clear();
  Run(u".txt", In("R"));
  EXPECT_EQ(list_.entries(), (std::vector<Text>{In("R/b..txt")}));
}

TEST_F(AddFolderCommandTest, RunningTwiceAddsEverythingTwice) {
  dir_.Write("R/a.txt", "x");
  dir_.Write("R/A/b.txt", "x");
  Run(u"txt", In("R"));
  Run(u"txt", In("R"));
  ASSERT_EQ(list_.Count(), 4u);
  // Items are numbered from 1 here: the second run's items 3 and 4 repeat the first run's 1 and 2.
  EXPECT_EQ(list_.ItemText(3), list_.ItemText(1));
  EXPECT_EQ(list_.ItemText(4), list_.ItemText(2));
  // The default is "txt" every time, whatever was answered before.
  EXPECT_EQ(ui_.prompts[0], ui_.prompts[1]);
}

TEST_F(AddFolderCommandTest, CancelAtThePromptWritesNothing) {
  dir_.Write("R/a.txt", "x");
  // With an empty answer the command stops before saving the setting, browsing, or touching the
  // pointer.
  Run(u"", In("R"));
  EXPECT_TRUE(settings_.values.empty());
  EXPECT_TRUE(ui_.browse_prompts.empty());
  EXPECT_TRUE(ui_.pointer_history.empty());
  EXPECT_EQ(list_.Count(), 0u);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(AddFolderCommandTest, CancelAtTheBrowserKeepsTheAnswer) {
  dir_.Write("R/a.txt", "x");
  // The browser is cancelled after the answer was saved, so the setting stays.
  Run(u"log", u"");
  EXPECT_EQ(settings_.values[kExtension], u"log");
  EXPECT_TRUE(ui_.pointer_history.empty());
  EXPECT_EQ(list_.Count(), 0u);
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(AddFolderCommandTest, HourglassShowsDuringTheScanOnly) {
  MakeTree();
  int events_under_hourglass = 0;
  // Counts pumps that ran while the pointer was the hourglass; equality with events_processed
  // shows every pump falls inside the hourglass span.
  ui_.on_events = [&] { events_under_hourglass += ui_.pointer == PointerKind::kHourglass; };
  Run(u"txt", In("R"));
  EXPECT_GT(ui_.events_processed, 0);
  EXPECT_EQ(events_under_hourglass, ui_.events_processed);
  EXPECT_EQ(ui_.pointer_history,
            (std::vector<PointerKind>{PointerKind::kHourglass, PointerKind::kDefault}));
}

TEST_F(AddFolderCommandTest, EntriesGoAfterWhatTheListHoldsWhenTheyArrive) {
  dir_.Write("R/a.txt", "x");
  dir_.MakeFolder("R/A");
  list_.Append(u"earlier");
  // The user clears the list while the scan lets window events run.
  ui_.on_events = [&] { list_.Clear(); };
  Run(u"txt", In("R"));
  EXPECT_EQ(list_.entries(), (std::vector<Text>{In("R/a.txt")}));
}

TEST_F(AddFolderCommandTest, AScanStartedDuringAScanDisturbsNeither) {
  for (const char* file : {"R/a.txt", "R/A/b.txt", "R/B/c.txt", "O/x.txt", "O/sub/y.txt"}) {
    dir_.Write(file, "x");
  }
  // In the middle of the gathering the user drops another folder on the list.
  bool dropped = false;
  // Only the first pump drops O, so the nested DropPaths runs once inside the outer scan; O's
  // files come first and R's own files still all arrive after them.
  ui_.on_events = [&] {
    if (dropped) return;
    dropped = true;
    ListCommandContext context{real_fs_, ui_, reporter_, shell_, settings_, list_, u""};
    DropPaths(context, {In("O")});
  };
  Run(u"txt", In("R"));
  EXPECT_EQ(list_.entries(), (std::vector<Text>{In("O/x.txt"), In("O/sub/y.txt"), In("R/a.txt"),
                                                In("R/A/b.txt"), In("R/B/c.txt")}));
}

TEST_F(AddFolderCommandTest, UnlistableFoldersAreNamedInOneReportAndTheRestIsKept) {
  for (const char* file : {"R/a.txt", "R/A/b.txt", "R/B/c.txt", "R/C/d.txt", "R/B/B1/e.txt"}) {
    dir_.Write(file, "x");
  }
  FaultyFileSystem fs(real_fs_);
  // Refused paths carry the trailing separator, the form folder paths take when listed.
  fs.refused = {In("R/A") + kNativeSeparator, In("R/C") + kNativeSeparator};
  Run(u"txt", In("R"), &fs);

  const std::vector<Text> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  // Both failures go into one report that begins with their count, not one report per folder.
  EXPECT_EQ(reports[0].find(u"2 folders could not be listed and were skipped:"), 0u);
  EXPECT_NE(reports[0].find(In("R/A")), Text::npos);
  EXPECT_NE(reports[0].find(In("R/C")), Text::npos);
  EXPECT_NE(reports[0].find(u"in Dirweave11/7/2013.Form1.PushButton3_Click at line 114"),
            Text::npos);
  // The files under A and C are lost, but those in B and in B1 below it are still added.
  EXPECT_EQ(list_.entries(),
            (std::vector<Text>{In("R/a.txt"), In("R/B/c.txt"), In("R/B/B1/e.txt")}));
  // The pointer is back to the default even though the scan hit failures.
  EXPECT_EQ(ui_.pointer, PointerKind::kDefault);
}

TEST_F(AddFolderCommandTest, TheChosenFolderItselfUnlistableGivesOneReport) {
  dir_.Write("R/a.txt", "x");
  FaultyFileSystem fs(real_fs_);
  fs.refused = {In("R") + kNativeSeparator};
  Run(u"txt", In("R"), &fs);
  // Refusing R itself still yields exactly one report and no entries.
  EXPECT_EQ(Reports().size(), 1u);
  EXPECT_EQ(list_.Count(), 0u);
  EXPECT_EQ(ui_.pointer, PointerKind::kDefault);
}

#ifndef _WIN32
TEST_F(AddFolderCommandTest, AnUnreadableSubfolderMidTreeIsReportedOnce) {
  // Mode 0 does not stop root from reading, so the check has nothing to prove then.
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every folder";
  for (const char* file : {"R/a.txt", "R/locked/b.txt", "R/open/c.txt", "R/open/deep/d.txt"}) {
    dir_.Write(file, "x");
  }
  // Mode 0 makes R/locked unreadable for a non-root user, giving a real listing failure instead of
  // a faked one.
  ASSERT_EQ(chmod((dir_ / "R/locked").c_str(), 0), 0);
  Run(u"txt", In("R"));
  const std::vector<Text> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find(In("R/locked")), Text::npos);
  EXPECT_NE(reports[0].find(u"at line 114"), Text::npos);
  EXPECT_EQ(list_.entries(),
            (std::vector<Text>{In("R/a.txt"), In("R/open/c.txt"), In("R/open/deep/d.txt")}));
}

TEST_F(AddFolderCommandTest, AFolderEndingInASeparatorGivesNoDoubledSeparator) {
  // As a root such as "/" would: the joined paths are repaired.
  dir_.Write("R/a.txt", "x");
  dir_.Write("R/A/b.txt", "x");
  // A trailing "/" on the chosen folder must not produce "//" in the listed paths.
  Run(u"txt", In("R") + u"/");
  EXPECT_EQ(list_.entries(), (std::vector<Text>{In("R/a.txt"), In("R/A/b.txt")}));
}
#endif

}  // namespace
}  // namespace dirloom
