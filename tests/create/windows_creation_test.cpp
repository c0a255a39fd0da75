// The creation run on real Windows paths (under Wine when cross-built): lists name folders
// by their full C:\ paths inside a temporary folder, with no drive map in between.
#include <windows.h>
#undef MessageBox  // the Ui port's own name, not the system's

#include <gtest/gtest.h>

#include <algorithm>

#include "app/form/error_report_box.h"
#include "create/creation_run.h"
#include "filelist/list_rules.h"
#include "platform/windows/windows_file_system.h"
#include "support/fake_ui.h"
#include "support/recording_file_system.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

using testing::FakeShell;
using testing::FakeUi;
using testing::IsFolder;
using testing::RecordingFileSystem;
using testing::TempDir;

// UTF-16 code units, low byte first, behind the byte-order mark.
std::string Utf16Bytes(const Text& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

class WindowsCreationTest : public ::testing::Test {
 protected:
  WindowsCreationTest() : recording_(fs_) {}

  CreationRunResult Run(const std::vector<Text>& entries) {
    ErrorReportBox reporter(ui_);
    CreationContext context{recording_, resolver_, ui_, reporter, shell_, u"C:\\help\\index.html"};
    return RunCreation(entries, context);
  }
  // The full C:\ path of `relative` inside the temporary folder.
  Text Full(std::string_view relative) const { return dir_.Native(relative); }
  std::string FullUtf8(std::string_view relative) const { return ToUtf8(Full(relative)); }
  const Text& DoneText() const { return ui_.messages.back().text; }
  bool IsFolderThere(const Text& path) {
    const auto stat = fs_.Stat(path);
    return stat && (stat->attributes & kAttrDirectory);
  }

  TempDir dir_;
  WindowsFileSystem fs_;
  RecordingFileSystem recording_;
  PathResolver resolver_;
  FakeUi ui_;
  FakeShell shell_;
};

TEST_F(WindowsCreationTest, FullDrivePathsAreCreatedParentsFirst) {
  ASSERT_TRUE(HasDriveLetter(Full("")));
  const Text list = dir_.Write("lists/list.txt", FullUtf8("test/newfolder1") + "\r\n" +
                                                     FullUtf8("test/newfolder2") + "\r\n" +
                                                     FullUtf8("test/newfolder3") + "\\\r\n");
  const auto result = Run({list});
  EXPECT_EQ(ui_.Texts(), std::vector<Text>{u"Done."});
  EXPECT_TRUE(result.failures.empty());
  const std::vector<Text> expected{Full("test"), Full("test/newfolder1"), Full("test/newfolder2"),
                                   Full("test/newfolder3")};
  EXPECT_EQ(recording_.attempts, expected);
}

TEST_F(WindowsCreationTest, ListsInEveryEncodingGiveTheSameFolders) {
  const Text cafe = u"Caf\u00e9";
  const std::string ansi_name = "Caf\xE9";  // Windows-1252, the prefix's ANSI code page
  const Text utf16 = dir_.Write("utf16.txt", Utf16Bytes(Full("u16") + u"\\" + cafe + u"\r\n"));
  const Text utf8 = dir_.Write("utf8.txt", FullUtf8("u8") + "\\Caf\xC3\xA9\r\n");
  const Text ansi = dir_.Write("ansi.txt", FullUtf8("ansi") + "\\" + ansi_name + "\r\n");
  std::vector<Text> lists{utf16, utf8};
  std::vector<std::string_view> parents{"u16", "u8"};
  if (GetACP() == 1252) {  // the byte E9 is an e with an acute accent only there
    lists.push_back(ansi);
    parents.push_back("ansi");
  }
  Run(lists);
  EXPECT_EQ(ui_.Texts(), std::vector<Text>{u"Done."});
  for (const std::string_view parent : parents) {
    EXPECT_TRUE(fs_.Stat(Full(parent) + u"\\" + cafe)) << parent;
  }
}

TEST_F(WindowsCreationTest, NamesWindowsRefusesAreListedAfterDoneWithTheirReason) {
  // "?" and the quotes are removed by the run's cleaning; these survive it.
  const Text list =
      dir_.Write("bad.txt", FullUtf8("ok") + "\r\n" + FullUtf8("bad|name") + "\r\n" +
                                FullUtf8("a*b") + "\r\n" + FullUtf8("bad|name/below") + "\r\n" +
                                FullUtf8("dev/nul.txt/x") + "\r\n");
  const auto result = Run({list});
  EXPECT_TRUE(IsFolder(dir_ / "ok"));
  EXPECT_FALSE(IsFolder(dir_ / "dev"));  // nothing is made on the way to a refused name
  ASSERT_EQ(result.failures.size(), 4u);
  const Text bar = u" (the name \"bad|name\" holds \"|\", which Windows does not allow in names)";
  EXPECT_EQ(DoneText(),
            u"Done.\r\r4 folders could not be created:\r" + Full("bad|name") + bar + u"\r" +
                Full("a*b") +
                u" (the name \"a*b\" holds \"*\", which Windows does not allow in names)"
                u"\r" +
                Full("bad|name\\below") + bar + u"\r" + Full("dev\\nul.txt\\x") +
                u" (the name \"nul.txt\" names a device on Windows)");
}

TEST_F(WindowsCreationTest, EveryListedFolderExistsOrIsReported) {
  // Device names, trailing dots and spaces: what each becomes differs between Windows
  // versions and Wine, but none may be lost without a word.
  const char* names[] = {"CON", "LPT1", "COM1", "nul.txt", "dot.", "two spaces  .", "fine"};
  std::string lines;
  for (const char* name : names) lines += FullUtf8("dev") + "\\" + name + "\r\n";
  const auto result = Run({dir_.Write("devices.txt", lines)});
  for (const char* name : names) {
    const Text path = Full("dev") + u"\\" + FromUtf8(name);
    const bool reported =
        std::any_of(result.failures.begin(), result.failures.end(),
                    [&](const FolderFailure& failure) { return failure.path == path; });
    EXPECT_NE(IsFolderThere(path), reported) << name;
    if (reported) {
      EXPECT_NE(DoneText().find(path + u" ("), Text::npos) << name;
    }
  }
  EXPECT_TRUE(IsFolder(dir_ / "dev/fine"));
}

TEST_F(WindowsCreationTest, ChainClosingBackslashAndDriveRoots) {
  // Each missing folder is made once, parents first, with no look under a folder just made;
  // a closing backslash names the same folder, and letters compare regardless of case.
  const Text list =
      dir_.Write("chain.txt", FullUtf8("a\\b\\c") + "\r\n" + FullUtf8("NEW\\x") + "\\\r\n" +
                                  FullUtf8("new\\X") + "\r\nC:\\\r\nc:\\\r\n");
  EXPECT_TRUE(Run({list}).failures.empty());
  EXPECT_EQ(recording_.attempts, (std::vector<Text>{Full("a"), Full("a\\b"), Full("a\\b\\c"),
                                                    Full("NEW"), Full("NEW\\x")}));
  EXPECT_TRUE(IsFolder(dir_ / "new/x"));
  EXPECT_TRUE(IsFolderThere(u"C:\\"));
  EXPECT_TRUE(IsFolderThere(u"c:\\"));
  EXPECT_FALSE(IsFolderThere(u"Q:\\"));
  // A file joined onto a root with "\" is repaired before it is looked at.
  const Text joined = Text(u"C:\\") + u"\\" + u"windows";
  EXPECT_EQ(RootFix(joined), u"C:\\windows");
  EXPECT_FALSE(HasBadFileName(fs_, RootFix(joined)));
  EXPECT_FALSE(HasBadFileName(fs_, u"C:\\"));
  EXPECT_TRUE(HasBadFileName(fs_, u"C:\\no such folder here"));
}

TEST_F(WindowsCreationTest, MissingDriveEndsAtOnceAndIsReported) {
  const Text list = dir_.Write("q.txt", FullUtf8("here") + "\r\nQ:\\a\\b\\c\r\n");
  const auto result = Run({list});
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].path, u"Q:\\a\\b\\c");
  EXPECT_EQ(result.failures[0].reason, "drive Q: does not exist");
  EXPECT_EQ(recording_.attempts, std::vector<Text>{Full("here")});  // the drive's look says so
}

TEST_F(WindowsCreationTest, PathsBeyondMaxPathAreCreatedOrReported) {
  std::string deep = FullUtf8("deep");
  while (deep.size() < 600) deep += "\\a-long-folder-name-to-pass-max-path";
  std::string too_long = FullUtf8("huge");
  while (too_long.size() < 33000) too_long += "\\abcdefghijklmnopqrstuvwxyz";
  const auto result = Run({dir_.Write("long.txt", deep + "\r\n" + too_long + "\r\n")});
  EXPECT_TRUE(fs_.Stat(FromUtf8(deep))->attributes & kAttrDirectory);
  // Beyond what the system can name at all: refused before it is asked, so nothing of it
  // is made, and listed after "Done.".
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_EQ(result.failures[0].path, FromUtf8(too_long));
  EXPECT_EQ(result.failures[0].reason,
            "the path is longer than the 32,767 characters Windows allows");
  EXPECT_FALSE(IsFolder(dir_ / "huge"));
  EXPECT_EQ(DoneText().rfind(u"Done.\r\r1 folder could not be created:\r", 0), 0u);
}

}  // namespace
}  // namespace dirloom
