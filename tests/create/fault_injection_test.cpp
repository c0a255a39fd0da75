// Faults on the disk during a creation run. Each one ends in a clear report or in a folder
// listed after "Done.", and everything else in the run is still done.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/creation_fixture.h"
#include "support/fault_injecting_file_system.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dirloom {
namespace {

namespace fs = std::filesystem;
using testing::CreationFixture;
using testing::FaultInjectingFileSystem;
using testing::IsFolder;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FaultInjectionTest : public CreationFixture {
 protected:
  FaultInjectionTest() : faulty_(native_) {}

  // Runs one list that names `line` between two folders that nothing stops.
  CreationRunResult RunAround(const std::string& line) {
    return Run({List("list.txt", "C:\\before\r\n" + line + "\r\nC:\\after\r\n")}, &faulty_);
  }

  // The closing message names exactly one folder, `path`, with a reason holding `why`.
  void ExpectOneListed(const CreationRunResult& result, const Text& path, const char* why) {
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].path, path);
    EXPECT_NE(result.failures[0].reason.find(why), std::string::npos) << result.failures[0].reason;
    EXPECT_NE(Closing().find(u"Done.\r\r1 folder could not be created:\r" + path + u" ("),
              Text::npos)
        << ToUtf8(Closing());
    EXPECT_TRUE(IsFolder(drive_ / "before"));
    EXPECT_TRUE(IsFolder(drive_ / "after"));
  }

  FaultInjectingFileSystem faulty_;
};

TEST_F(FaultInjectionTest, CreationFaultsAreListedAfterDone) {
  struct Case {
    const char* what;
    const char* fault_under;  // in the drive folder
    CreateStatus status;
    const char* reason;
  };
  const Case cases[] = {
      {"permission denied on a parent", "locked", CreateStatus::kFailed, "Permission denied"},
      {"a read-only folder", "locked", CreateStatus::kFailed, "Read-only file system"},
      {"an I/O error", "locked/a", CreateStatus::kFailed, "Input/output error"},
  };
  drive_.MakeFolder("locked");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FaultInjectingFileSystem faulty(native_);
    faulty.FailCreateUnder(drive_.Native(c.fault_under), c.status, c.reason);
    const auto result =
        Run({List("list.txt", "C:\\before\nC:\\locked\\a\\b\nC:\\after\n")}, &faulty);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].path, drive_.Native("locked/a/b"));
    // Nothing can be made below the folder that failed, and that is why.
    EXPECT_EQ(result.failures[0].reason, "the folder " + ToUtf8(drive_.Native("locked/a")) +
                                             " could not be created: " + c.reason);
    EXPECT_TRUE(IsFolder(drive_ / "after"));
    EXPECT_FALSE(fs::exists(drive_ / "locked/a"));
  }
}

// The reason shown is the folder's own: the error of its last attempt, or what stopped its
// parents; never the answer to an attempt on a parent that is there.
TEST_F(FaultInjectionTest, TheReasonShownIsTheFolderOwn) {
  drive_.MakeFolder("there");
  drive_.Write("file", "x");
  // The system keeps saying that the folder's parent is missing, although it is there.
  faulty_.FailCreateUnder(drive_.Native("there/new"), CreateStatus::kPathNotFound, "No such thing");
  struct Case {
    std::string line;
    Text shown;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"C:\\there\\new", drive_.Native("there/new"), "No such thing"},
      {"C:\\file\\sub\\deep", drive_.Native("file/sub/deep"),
       "a file is in the way: " + ToUtf8(drive_.Native("file"))},
#ifdef _WIN32
      {"C:\\there. \\c", drive_.Native("there. \\c"),
       "the name \"there. \" ends with a dot or a space, which Windows does not keep"},
#elif defined(__linux__)
      {"/proc/dirloom-no-such-folder", u"/proc/dirloom-no-such-folder",
       "No such file or directory"},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto result = Run({List("list.txt", "C:\\first\n" + c.line + "\n")}, &faulty_);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].path, c.shown);
    EXPECT_EQ(result.failures[0].reason, c.reason);
  }
  EXPECT_FALSE(fs::exists(drive_ / "there/new"));
}

TEST_F(FaultInjectionTest, RealPermissionsAreReportedToo) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX permissions";
#else
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root writes everywhere";
  const Text locked = drive_.MakeFolder("locked");
  chmod(ToUtf8(locked).c_str(), 0555);
  ExpectOneListed(RunAround("C:\\locked\\a\\b"), drive_.Native("locked/a/b"), "ermission denied");
#endif
}

// NAME_MAX and PATH_MAX are POSIX limits; Windows paths of any length go through "\\?\".
#ifndef _WIN32
TEST_F(FaultInjectionTest, NamesTooLongAndPathsTooDeepAreListed) {
  ExpectOneListed(RunAround("C:\\" + std::string(260, 'n')), drive_.Native(std::string(260, 'n')),
                  "too long");
  std::string deep = "C:";
  for (int i = 0; i < 3000; ++i) deep += "\\d";
  const auto result = RunAround(deep);
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_NE(result.failures[0].reason.find("too long"), std::string::npos);
  EXPECT_FALSE(fs::exists(drive_ / "d"));  // nothing half made
}
#endif

TEST_F(FaultInjectionTest, FileInTheWayIsListedAndKept) {
  drive_.Write("blocker", "keep me");
  ExpectOneListed(RunAround("C:\\blocker\\sub"), drive_.Native("blocker/sub"),
                  "a file is in the way");
  EXPECT_EQ(Contents(drive_ / "blocker"), "keep me");
}

TEST_F(FaultInjectionTest, FolderReplacedByAFileBeforeCreation) {
  // The check sees a folder; by the time its subfolder is made, a file stands there.
  drive_.MakeFolder("race");
  faulty_.before_create = [&](const Text& path) {
    if (path != drive_.Native("race/x") || !IsFolder(drive_ / "race")) return;
    fs::remove(drive_ / "race");
    drive_.Write("race", "arrived");
  };
  ExpectOneListed(RunAround("C:\\race\\x"), drive_.Native("race/x"), "a file is in the way");
  EXPECT_EQ(Contents(drive_ / "race"), "arrived");
}

TEST_F(FaultInjectionTest, FolderMadeByOthersMeanwhileCountsAsDone) {
  faulty_.before_create = [&](const Text& path) {
    if (path == drive_.Native("meanwhile")) fs::create_directory(drive_ / "meanwhile");
  };
  const auto result = RunAround("C:\\meanwhile");
  EXPECT_TRUE(result.failures.empty());
  EXPECT_EQ(Closing(), u"Done.");
}

TEST_F(FaultInjectionTest, FullDiskListsEveryFolderThatDidNotFit) {
  std::string list;
  for (int i = 0; i < 10; ++i) list += "C:\\f" + std::to_string(i) + "\n";
  faulty_.FillDiskAfter(3);
  const auto result = Run({List("list.txt", list)}, &faulty_);
  EXPECT_EQ(faulty_.attempts.size(), 10u);  // every folder was still tried
  ASSERT_EQ(result.failures.size(), 7u);
  EXPECT_EQ(result.failures[0].path, drive_.Native("f3"));
  EXPECT_EQ(result.failures[0].reason, "No space left on device");
  EXPECT_NE(Closing().find(u"Done.\r\r7 folders could not be created:\r" + drive_.Native("f3") +
                           u" (No space left"),
            Text::npos);
  EXPECT_TRUE(IsFolder(drive_ / "f2"));
}

TEST_F(FaultInjectionTest, ListFileChangedBetweenListingAndReading) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
    bool stops;        // the run ends with the format guidance
    int reports;       // error reports shown
    const char* made;  // a folder of the changed file that is made anyway, if any
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& file) { fs::remove(file); }, false, 1, nullptr},
      {"cut in half", [](const fs::path& file) { fs::resize_file(file, 11); }, false, 0, "changed"},
      {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }, true, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(drive_.path());
    fs::create_directory(drive_.path());
    const Text changing = List("changing.txt", "C:\\changed\nC:\\second\n");
    faulty_.before_read = [&](const Text& path) {
      if (path == changing) c.change(lists_ / "changing.txt");
    };
    const auto result = Run({List("other.txt", "C:\\other\n"), changing}, &faulty_);
    EXPECT_EQ(result.stopped_by_guidance, c.stops);
    EXPECT_EQ(result.error_reports, c.reports);
    EXPECT_EQ(IsFolder(drive_ / "other"), !c.stops);
    EXPECT_EQ(c.made != nullptr, IsFolder(drive_ / "changed"));
    EXPECT_FALSE(fs::exists(drive_ / "second"));
    if (!c.stops) {
      const Text unread = u"\r\r1 list file could not be read and gave no folders:\r" + changing;
      EXPECT_EQ(Closing(), c.reports > 0 ? u"Done." + unread : u"Done.");
    }
  }
}

TEST_F(FaultInjectionTest, UnreadableListIsReportedAndTheOthersAreDone) {
  const Text broken = List("broken.txt", "C:\\from-broken\n");
  faulty_.FailRead(broken, u"Input/output error");
  const auto result = Run({broken, List("good.txt", "C:\\from-good\n")}, &faulty_);
  EXPECT_EQ(result.error_reports, 1);
  ASSERT_EQ(ui_.messages.size(), 2u);
  EXPECT_NE(ui_.messages[0].text.find(u"Input/output error\r\nin "), Text::npos);
  EXPECT_NE(ui_.messages[0].text.find(u" at line 112\r\r"), Text::npos);
  EXPECT_FALSE(fs::exists(drive_ / "from-broken"));
  EXPECT_TRUE(IsFolder(drive_ / "from-good"));
  EXPECT_EQ(Closing(), u"Done.\r\r1 list file could not be read and gave no folders:\r" + broken);
}

TEST_F(FaultInjectionTest, FolderNamedTwiceInOnePathIsStillMade) {
  // The relative line runs from inside the drive's folder.
  CreationRunResult result;
  {
    testing::InFolder in_drive(drive_.path());
    result = Run({List("list.txt",
                       "C:\\new\\\\x\nC:\\other\\.\\y\nC:\\third\\\\\\z\\\n"
                       "rel\\..\\rel\\w\n")},
                 &faulty_);
  }
  EXPECT_TRUE(IsFolder(drive_ / "rel/w"));
  EXPECT_TRUE(result.failures.empty());
  EXPECT_TRUE(IsFolder(drive_ / "new/x"));
  EXPECT_TRUE(IsFolder(drive_ / "other/y"));
  EXPECT_TRUE(IsFolder(drive_ / "third/z"));
  EXPECT_EQ(Closing(), u"Done.");
}

}  // namespace
}  // namespace dirloom
