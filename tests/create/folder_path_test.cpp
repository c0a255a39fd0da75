#include "create/folder_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/native_file_system.h"
#include "support/recording_file_system.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dirloom {
namespace {

using testing::IsFolder;
using testing::RecordingFileSystem;
using testing::TempDir;

// Drive C: is a temporary folder, so the Windows-style examples run on the real disk.
class FolderPathTest : public ::testing::Test {
 protected:
  FolderPathTest() : recording_(posix_) { resolver_.MapDrive(u'C', drive_.Native()); }

  Text Host(std::string_view relative) const { return drive_.Native(relative); }

  TempDir drive_;
  NativeFileSystem posix_;
  RecordingFileSystem recording_;
  PathResolver resolver_;
  FolderContext context_{recording_, resolver_};
};

TEST_F(FolderPathTest, FolderExistsOnlyForFolders) {
  drive_.MakeFolder("dir");
  drive_.Write("file", "x");
  EXPECT_TRUE(FolderExists(context_, u"C:\\dir"));
  EXPECT_TRUE(FolderExists(context_, u"C:\\"));
  EXPECT_FALSE(FolderExists(context_, u"C:\\file"));
  EXPECT_FALSE(FolderExists(context_, u"C:\\missing"));
  EXPECT_FALSE(FolderExists(context_, u"Q:\\dir"));  // no such drive
#ifndef _WIN32
  EXPECT_FALSE(FolderExists(context_, u"\\\\server\\share"));
#endif
}

TEST_F(FolderPathTest, MissingChainIsCreatedOutermostFirst) {
  CreateReport report;
  EXPECT_TRUE(CreateFolderPath(context_, u"C:\\a\\b\\c", &report));
  EXPECT_TRUE(report.exists_at_end);
  EXPECT_TRUE(IsFolder(drive_ / "a/b/c"));
  // Each missing folder is attempted twice at most: before and after its parents exist.
  EXPECT_EQ(recording_.attempts,
            (std::vector<Text>{Host("a/b/c"), Host("a/b"), Host("a"), Host("a/b"), Host("a/b/c")}));
}

TEST_F(FolderPathTest, ExistingFolderOrFileCountsAsDone) {
  drive_.MakeFolder("there");
  drive_.Write("file", "x");
  CreateReport report;
  EXPECT_TRUE(CreateFolderPath(context_, u"C:\\there", &report));
  EXPECT_TRUE(report.exists_at_end);
  EXPECT_TRUE(CreateFolderPath(context_, u"C:\\file", &report));
  EXPECT_FALSE(report.exists_at_end);  // the run lists it as not created
  EXPECT_EQ(recording_.attempts.size(), 2u);
}

// Only the folders a line names, and their parents, are ever made: "." and ".." are
// resolved by the text before anything is looked at, and a closing separator names the
// same folder.
TEST_F(FolderPathTest, DotsAreResolvedBeforeAnythingIsMade) {
  resolver_.SetCurrentFolder(drive_.Native());
  struct Case {
    const char16_t* line;
    std::vector<std::string> folders;  // everything in the drive afterwards
  };
  const Case cases[] = {
      {u"C:\\T\\b\\a\\..", {"T", "T/b"}},
      {u"C:\\T\\.\\c\\.\\", {"T", "T/c"}},
      {u"C:\\x\\..\\..\\..\\y\\z", {"y", "y/z"}},  // never above the drive
      {u"C:\\new\\x\\", {"new", "new/x"}},
      {u"r\\s\\..\\..\\q\\.", {"q"}},  // relative: under the current folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.line));
    std::filesystem::remove_all(drive_.path());
    std::filesystem::create_directory(drive_.path());
    CreateReport report;
    EXPECT_TRUE(CreateFolderPath(context_, c.line, &report));
    EXPECT_TRUE(report.exists_at_end);
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(drive_.path())) {
      folders.push_back(entry.path().lexically_relative(drive_.path()).generic_string());
    }
    std::sort(folders.begin(), folders.end());
    EXPECT_EQ(folders, c.folders);
  }
}

TEST_F(FolderPathTest, FileInTheWayStopsTheChain) {
  drive_.Write("blocked", "x");
  CreateReport report;
  EXPECT_FALSE(CreateFolderPath(context_, u"C:\\blocked\\sub\\deep", &report));
  EXPECT_FALSE(report.exists_at_end);
  EXPECT_NE(report.reason.find("a file is in the way"), std::string::npos) << report.reason;
}

TEST_F(FolderPathTest, NoParentToCreateEndsTheAttempt) {
  CreateReport report;
  EXPECT_FALSE(CreateFolderPath(context_, u"Q:\\x", &report));  // Q: does not exist
#ifdef _WIN32
  EXPECT_EQ(recording_.attempts, std::vector<Text>{u"Q:\\x"});  // once, for the reason
  EXPECT_FALSE(report.reason.empty());
#else
  EXPECT_NE(report.reason.find("not mapped"), std::string::npos);
  EXPECT_EQ(recording_.attempts.size(), 0u);  // an unmapped drive never reaches the disk
#endif
  EXPECT_FALSE(CreateFolderPath(context_, u"", &report));
  EXPECT_FALSE(report.exists_at_end);
}

#ifndef _WIN32
TEST_F(FolderPathTest, DeniedParentIsTheReasonGiven) {
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root writes everywhere";
  const Text locked = drive_.MakeFolder("locked");
  chmod(ToUtf8(locked).c_str(), 0555);
  CreateReport report;
  EXPECT_FALSE(CreateFolderPath(context_, u"C:\\locked\\a\\b", &report));
  EXPECT_FALSE(report.exists_at_end);
  EXPECT_NE(report.reason.find("ermission denied"), std::string::npos) << report.reason;
}
#endif

// A creation the file system reports as done is trusted (it makes sure of it); any other
// ending is asked of the disk.
TEST_F(FolderPathTest, OnlyACreationThatIsNotReportedAsDoneIsLookedUpAfterwards) {
  CreateReport report;
  EXPECT_TRUE(CreateFolderPath(context_, u"C:\\x", &report));
  EXPECT_TRUE(report.exists_at_end);
  EXPECT_EQ(recording_.stats, 0);  // a deep list would pay a lookup per line
  // Walking up looks at the drive once, to tell a missing drive from missing parents.
  EXPECT_TRUE(CreateFolderPath(context_, u"C:\\x\\y\\z", &report));
  EXPECT_TRUE(report.exists_at_end);
  EXPECT_EQ(recording_.stats, 1);

  drive_.Write("file", "x");
  EXPECT_TRUE(CreateFolderPath(context_, u"C:\\file", &report));
  EXPECT_FALSE(report.exists_at_end);  // asked, and a file is no folder
  EXPECT_GT(recording_.stats, 1);
}

TEST_F(FolderPathTest, ManyLevelsOnAMissingDriveEndAtOnce) {
  // Every parent of this path is missing, down to a drive that does not exist.
  Text path = u"Q:";
  for (int i = 0; i < 200000; ++i) path += u"\\d";
  CreateReport report;
  EXPECT_FALSE(CreateFolderPath(context_, path, &report));
  EXPECT_FALSE(report.exists_at_end);
  EXPECT_LE(recording_.attempts.size(), 1u);  // not one attempt per level
}

#ifndef _WIN32
TEST_F(FolderPathTest, DriveWhoseFolderIsGoneEndsAtOnce) {
  const Text gone = drive_.MakeFolder("gone");
  resolver_.MapDrive(u'D', gone);
  std::filesystem::remove(drive_ / "gone");
  CreateReport report;
  EXPECT_FALSE(CreateFolderPath(context_, u"D:\\a\\b\\c", &report));
  EXPECT_EQ(recording_.attempts, std::vector<Text>{Host("gone/a/b/c")});
  EXPECT_FALSE(report.reason.empty());
}
#endif

}  // namespace
}  // namespace dirloom
