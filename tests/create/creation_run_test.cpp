/*
 * Tests of a creation run, which takes list files of folder paths, creates the folders and ends
 * with a "Done." message that also names any folders it could not create and any list files it
 * could not read. CreationRunTest wraps the native file system in a RecordingFileSystem, so each
 * test can check which creation attempts were made and in what order. FakeUi records every message
 * and answers questions from a queue, and FakeShell records what the guidance asks to open. A
 * first line that is not a full path stops the run with format guidance before anything is
 * created.
 */
#include "create/creation_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/form/error_report_box.h"
#include "create/format_guidance.h"
#include "platform/native_file_system.h"
#include "support/creation_fixture.h"
#include "support/fake_ui.h"
#include "support/recording_file_system.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dirloom {
namespace {

using testing::FakeShell;
using testing::FakeUi;
using testing::IsFolder;
using testing::RecordingFileSystem;
using testing::TempDir;

// Expected start of the format guidance message, shared by the stopped-run test and
// FormatGuidanceTest; its lines are separated by a lone \r.
constexpr char16_t kGuidance[] =
    u"The *contents* of your text files should look like:\r"
    u"C:\\test\\newfolder1\rC:\\test\\newfolder2\rC:\\test\\newfolder3\r\r"
    u"It should not look like: \rnewfolder1\rnewfolder2\rnewfolder3\r\r";
// Run location that an error report must contain, followed by " at line N", where N tells which
// read failure was reported.
constexpr char16_t kRunLocation[] = u"Dirweave11/7/2013.Form1.PushButton2_Click";

// Every run goes through a file system that notes each creation attempt.
class CreationRunTest : public testing::CreationFixture {
 protected:
  CreationRunTest() : recording_(native_) { help_address_ = u"/help/index.html"; }

  // Each run goes through recording_, so recording_.attempts holds every creation attempt of that
  // run.
  CreationRunResult Run(const std::vector<Text>& entries) {
    return CreationFixture::Run(entries, &recording_);
  }

  RecordingFileSystem recording_;
};

// An empty entry list gives a notice with an empty caption, then "Done.", and records no failures.
TEST_F(CreationRunTest, EmptyListSaysSoThenDone) {
  const auto result = Run({});
  EXPECT_EQ(ui_.Texts(), (std::vector<Text>{u"No files added.", u"Done."}));
  EXPECT_EQ(ui_.messages[0].kind, MessageKind::kNotice);
  EXPECT_EQ(ui_.messages[0].caption, u"");  // the application's title
  EXPECT_TRUE(result.failures.empty());
}

TEST_F(CreationRunTest, ThreeFoldersFromOneCrLfList) {
  const Text list =
      List("list.txt", "C:\\test\\newfolder1\r\nC:\\test\\newfolder2\r\nC:\\test\\newfolder3\r\n");
  const auto result = Run({list});
  EXPECT_EQ(result.collected, 3u);
  EXPECT_EQ(ui_.Texts(), std::vector<Text>{u"Done."});
  for (const char* name : {"test/newfolder1", "test/newfolder2", "test/newfolder3"}) {
    EXPECT_TRUE(IsFolder(drive_ / name)) << name;
  }
  // C:\test is made once, before the first path, then the folders in file order.
  const std::vector<Text> expected{drive_.Native("test"), drive_.Native("test/newfolder1"),
                                   drive_.Native("test/newfolder2"),
                                   drive_.Native("test/newfolder3")};
  EXPECT_EQ(recording_.attempts, expected);
}

// File a is listed twice but adds its paths once, so b1 comes right after a2.
TEST_F(CreationRunTest, AllFilesAreReadBeforeAnyFolderIsCreated) {
  const Text a = List("a.txt", "C:\\a1\nC:\\a2\n");
  const Text b = List("b.txt", "C:\\b1\n");
  Run({a, b, a});
  EXPECT_EQ(recording_.attempts,
            (std::vector<Text>{drive_.Native("a1"), drive_.Native("a2"), drive_.Native("b1")}));
}

// The bad file comes last, yet the guidance stops the run before any attempt, even for the good
// and quoted files read before it.
TEST_F(CreationRunTest, WrongFirstLineInALaterFileCreatesNothing) {
  const Text good = List("good.txt", "C:\\would\\be\\made\n");
  const Text quoted = List("quoted.txt", "\"C:\\quoted\"\r\n");  // passes as the run cleans it
  const Text bad = List("bad.txt", "newfolder1\nnewfolder2\n");
  ui_.answers = {Answer::kYes};
  const auto result = Run({good, quoted, bad});
  EXPECT_TRUE(result.stopped_by_guidance);
  EXPECT_TRUE(recording_.attempts.empty());
  EXPECT_FALSE(IsFolder(drive_ / "would"));
  // Exactly two messages: the guidance and its question. Queuing kYes makes the shell open the
  // help page once.
  ASSERT_EQ(ui_.messages.size(), 2u);  // guidance and question; no "Done."
  // The guidance names the file among all those listed, and what its first line holds.
  Text note = u"This file is not a folder list:\r" + bad + u"\rIts first line is: \"newfolder1\"";
#ifndef _WIN32
  // On systems other than Windows, the guidance adds a sentence on what counts as a full path
  // there.
  note += u"\r\rHere a full path starts with / or with a drive letter mapped to a folder.";
#endif
  EXPECT_EQ(ui_.messages[0].text, kGuidance + note);
  EXPECT_EQ(ui_.messages[1].text, u"Would you like to see the help file?");
  EXPECT_EQ(ui_.messages[1].kind, MessageKind::kQuestion);
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0].target, u"/help/index.html");
}

// No answer is queued, so the help question gets No and nothing is opened.
TEST_F(CreationRunTest, ZeroByteFileStopsTheRun) {
  const Text earlier = List("earlier.txt", "C:\\x\n");
  const auto result = Run({earlier, List("zero.txt", "")});
  EXPECT_TRUE(result.stopped_by_guidance);
  EXPECT_FALSE(IsFolder(drive_ / "x"));
  EXPECT_TRUE(shell_.opened.empty());  // the question was answered No
}

TEST_F(CreationRunTest, MissingFileIsReportedOnceAndTheRunGoesOn) {
  const Text good = List("good.txt", "C:\\made\n");
  const Text missing = lists_.Native("deleted.txt");
  const auto result = Run({missing, good});
  EXPECT_TRUE(IsFolder(drive_ / "made"));
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_EQ(ui_.messages[0].kind, MessageKind::kWarning);
  EXPECT_EQ(ui_.messages[0].caption, u"Application Error");
  const Text& report = ui_.messages[0].text;
  EXPECT_NE(report.find(missing), Text::npos);
  EXPECT_NE(report.find(Text(u"\r\nin ") + kRunLocation + u" at line 118\r\r"), Text::npos);
  // Named again at the end, where the user reads what the run did.
  EXPECT_EQ(ui_.messages[1].text,
            u"Done.\r\r1 list file could not be read and gave no folders:\r" + missing);
  EXPECT_EQ(result.error_reports, 1);
}

#ifndef _WIN32
TEST_F(CreationRunTest, UnreadableFileGivesOneReportAndNoPaths) {
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every file";
  const Text first = List("first.txt", "C:\\from-first\n");
  const Text locked = List("locked.txt", "C:\\from-locked\n");
  chmod(ToUtf8(locked).c_str(), 0);
  Run({first, locked});
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_NE(ui_.messages[0].text.find(u" at line 112\r\r"), Text::npos);
  EXPECT_EQ(ui_.messages[1].text,
            u"Done.\r\r1 list file could not be read and gave no folders:\r" + locked);
  // The previous file's paths are not gathered a second time.
  EXPECT_EQ(recording_.attempts, std::vector<Text>{drive_.Native("from-first")});
}
#endif

// Seven lines give five folders because the blank and whitespace-only lines are skipped. Worked
// example: "C:\Bob's \"quoted\" <odd>?" loses the apostrophe, quotes, angle brackets and question
// mark, which leaves "Bobs quoted odd". Surrounding spaces are trimmed, and closing or doubled
// backslashes name the same folder.
TEST_F(CreationRunTest, LineHandlingFromFileToFolder) {
  const Text list = List("odd.txt",
                         "C:/slashes/become/separators\n"
                         "   \n"
                         "\n"
                         "C:\\Bob's \"quoted\" <odd>?\n"
                         "  C:\\trimmed  \n"
                         "C:\\trailing\\\n"
                         "C:\\doubled\\\\\n");
  const auto result = Run({list});
  EXPECT_EQ(result.collected, 5u);
  EXPECT_TRUE(result.failures.empty());
  for (const char* name :
       {"slashes/become/separators", "Bobs quoted odd", "trimmed", "trailing", "doubled"}) {
    EXPECT_TRUE(IsFolder(drive_ / name)) << name;
  }
}

// Between runs the folders are removed and the attempts cleared, so each run must make the same
// attempts again. CRLF, LF and lone CR line ends must all give the CRLF run's attempts.
TEST_F(CreationRunTest, LineEndingsGiveTheSamePaths) {
  Run({List("crlf.txt", "C:\\e\\one\r\nC:\\e\\two\r\n")});
  const auto crlf_attempts = recording_.attempts;
  std::filesystem::remove_all(drive_ / "e");
  recording_.attempts.clear();
  Run({List("lf.txt", "C:\\e\\one\nC:\\e\\two\n")});
  EXPECT_EQ(recording_.attempts, crlf_attempts);
  std::filesystem::remove_all(drive_ / "e");
  recording_.attempts.clear();
  Run({List("cr.txt", "C:\\e\\one\rC:\\e\\two\r")});  // classic Mac line ends
  EXPECT_EQ(recording_.attempts, crlf_attempts);
}

// The same path listed in two files is attempted only once.
TEST_F(CreationRunTest, DuplicatesAreCreatedOnce) {
  const Text a = List("a.txt", "C:\\same\n");
  const Text b = List("b.txt", "C:\\same\n");
  Run({a, b});
  EXPECT_EQ(recording_.attempts, std::vector<Text>{drive_.Native("same")});
}

// The file "blocker" makes two lines fail, and unmapped drive Q: makes a third, while C:\ok is
// still made. The failures appear in list order in the single "Done." message.
TEST_F(CreationRunTest, FoldersThatCouldNotBeCreatedAreListedAfterDone) {
  drive_.Write("blocker", "a file, not a folder");
  const Text list = List("list.txt", "C:\\ok\nC:\\blocker\nC:\\blocker\\sub\nQ:\\nowhere\n");
  const auto result = Run({list});
  EXPECT_TRUE(IsFolder(drive_ / "ok"));
  ASSERT_EQ(result.failures.size(), 3u);
  ASSERT_EQ(ui_.messages.size(), 1u);
  const Text& done = ui_.messages[0].text;
  // As the system names them: the drive's folder, not the list's text; a file in the way in
  // the same words whether it is the folder itself or one on the way.
  EXPECT_EQ(done.find(u"Done.\r\r3 folders could not be created:\r" + drive_.Native("blocker") +
                      u" (a file is in the way)\r"),
            0u)
      << ToUtf8(done);
  EXPECT_NE(done.find(u"\r" + drive_.Native("blocker/sub") + u" (a file is in the way: " +
                      drive_.Native("blocker") + u")"),
            Text::npos);
#ifdef _WIN32
  EXPECT_NE(done.find(u"\rQ:\\nowhere ("), Text::npos);  // with the system's reason
#else
  EXPECT_NE(done.find(u"\rQ:\\nowhere (drive Q: is not mapped to a folder)"), Text::npos);
#endif
}

// A message box lists at most 20 entries per section and then "and N more."; the whole form, with
// c.whole set, lists every entry.
TEST(DoneMessageTest, ABoxListsAtMostTwentyOfEachATerminalAll) {
  EXPECT_EQ(DoneMessage({}), u"Done.");
  EXPECT_EQ(DoneMessage({{u"C:\\x", "Permission denied"}}, {u"C:\\l.txt"}),
            u"Done.\r\r1 folder could not be created:\rC:\\x (Permission denied)"
            u"\r\r1 list file could not be read and gave no folders:\rC:\\l.txt");
  FolderFailures many;
  for (int i = 0; i < 25; ++i) many.Add({u"C:\\f", "r"});
  const std::vector<Text> files(22, u"C:\\l.txt");
  struct Case {
    bool whole;
    size_t lines;
    const char16_t* folders_end;
  };
  // Counting \r in the short form: 2 after "Done.", 20 folder entries, 1 for "and 5 more.", 2
  // between the sections, 20 file entries and 1 for "and 2 more.". The whole form has 2 + 25 + 2 +
  // 22.
  const Case cases[] = {
      {false, 2 + 20 + 1 + 2 + 20 + 1, u"\rand 5 more."},
      {true, 2 + 25 + 2 + 22, u"\rC:\\f (r)"},
  };
  for (const Case& c : cases) {
    const Text message = DoneMessage(many, files, {c.whole});
    EXPECT_EQ(static_cast<size_t>(std::count(message.begin(), message.end(), u'\r')), c.lines);
    EXPECT_NE(message.find(u"25 folders could not be created:"), Text::npos);
    const size_t files_start = message.find(u"\r\r22 list files could not be read");
    ASSERT_NE(files_start, Text::npos);
    // Checks what closes the folder section just before the list-file section begins: the "more"
    // line in the short form, the last folder entry in the whole form.
    EXPECT_EQ(message.substr(0, files_start).substr(files_start - Text(c.folders_end).size()),
              c.folders_end);
  }
}

TEST(FormatGuidanceTest, TextAndQuestionAsShown) {
  FakeUi ui;
  FakeShell shell;
  ErrorReportBox reporter(ui);
  ShowFormatGuidance(ui, reporter, shell, u"page");
  EXPECT_EQ(ui.messages[0].text, kGuidance);
  EXPECT_TRUE(shell.opened.empty());
  ui.answers = {Answer::kYes};
  ShowFormatGuidance(ui, reporter, shell, u"page");
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].working_folder, u"C:\\");
}

}  // namespace
}  // namespace dirloom
