#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/native_file_system.h"
#include "platform/native_path.h"
#include "support/listing.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <sys/syscall.h>
#include <unistd.h>

// This program's reads of folders come here, so that a test can fail one with EIO: the
// read that counts this down to zero.
static int reads_before_failure = 0;
extern "C" ssize_t getdents64(int fd, void* buffer, size_t length) noexcept {
  if (reads_before_failure > 0 && --reads_before_failure == 0) return errno = EIO, -1;
  return syscall(SYS_getdents64, fd, buffer, length);
}
#endif

namespace dirloom {
namespace {

using testing::ListedNames;
using testing::TempDir;

class FileSystemTest : public ::testing::Test {
 protected:
  NativeFileSystem fs_;
  TempDir dir_;
};

#ifndef _WIN32  // hidden by a leading dot; Windows has its own case
TEST_F(FileSystemTest, ListingMasksAddHiddenFilesAndFolders) {
  dir_.Write("a.txt", "x");
  dir_.Write("B.TXT", "x");
  dir_.Write(".secret.txt", "x");
  dir_.Write("notes.md", "x");
  dir_.MakeFolder("sub.txt");
  dir_.MakeFolder(".hidden");
  const Text folder = dir_.Native() + kNativeSeparator;

  EXPECT_EQ(ListedNames(fs_, folder + u"*.txt", 0), (std::vector<Text>{u"a.txt", u"B.TXT"}));
  EXPECT_EQ(ListedNames(fs_, folder + u"*.txt", kListHidden | kListSystem),
            (std::vector<Text>{u".secret.txt", u"a.txt", u"B.TXT"}));
  EXPECT_EQ(ListedNames(fs_, folder, kListFolders),
            (std::vector<Text>{u"a.txt", u"B.TXT", u"notes.md", u"sub.txt"}));
  EXPECT_EQ(ListedNames(fs_, folder + u"*.*", kListFolders | kListHidden).size(), 6u);
}

TEST_F(FileSystemTest, ListingReportsKindsWithoutAnotherQuery) {
  dir_.MakeFolder("real");
  dir_.Write("file", "x");
  std::filesystem::create_directory_symlink(dir_ / "real", dir_ / "link");
  std::vector<std::pair<Text, uint32_t>> seen;
  auto listing = fs_.List(dir_.Native() + u"/*", kListFolders);
  while (auto entry = listing->Next()) seen.emplace_back(entry->name, entry->attributes);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, u"file");
  EXPECT_FALSE(seen[0].second & kAttrDirectory);
  EXPECT_EQ(seen[1].first, u"link");
  EXPECT_TRUE(seen[1].second & kAttrReparsePoint);  // never entered by scans
  EXPECT_EQ(seen[2].first, u"real");
  EXPECT_EQ(seen[2].second & (kAttrDirectory | kAttrReparsePoint), kAttrDirectory);
}

#endif

// A listing hands out the same entry again and again, and scans take each name out of it.
// Every name must still come whole, over a folder too big to be read in one go.
TEST_F(FileSystemTest, TakenNamesStayWholeOverABigFolder) {
  std::vector<Text> expected;
  for (int i = 0; i < 1500; ++i) {
    // Lengths vary, so a name that kept part of a longer one before it would show.
    const std::string name = "file" + std::to_string(i) + std::string(i % 40, 'x') + ".txt";
    dir_.Write(name, "");
    expected.push_back(FromUtf8(name));
  }
  dir_.Write("caf\xC3\xA9.TXT", "");
  expected.push_back(u"caf\u00e9.TXT");
  dir_.Write("other.md", "");
  auto listing = fs_.List(dir_.Native() + kNativeSeparator + u"*.txt", 0);
  std::vector<Text> taken;
  while (DirEntry* entry = listing->Next()) taken.push_back(std::move(entry->name));
  std::sort(taken.begin(), taken.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(taken, expected);
}

// A folder lists as Windows shows it, whatever order the disk keeps: names compared by
// their UTF-16 code units after upper-casing, files and folders mixed.
TEST_F(FileSystemTest, AFolderListsInNameOrderWithoutRegardToCase) {
  struct Name {
    const char16_t* name;
    bool folder;
  };
  const std::vector<Name> in_order = {
      {u".profile", false},
      {u"A.txt", false},
      {u"a.txt.bak", false},
#ifndef _WIN32
      {u"B.TXT", false},  // names only case tells apart: by their exact units
#endif
      {u"b.txt", false},
      {u"c", true},
      {u"D.txt", false},
      {u"sub", true},  // a name before the longer names it begins
      {u"Sub2", false},
      {u"Zeta.txt", false},
      {u"_x.txt", false},      // after the upper-case letters, though before "a"
      {u"\u00e9.txt", false},  // small and capital e acute are one letter
      {u"\u00c92.txt", false},
      {u"\u0436", false},
      {u"\u0416\u0416", true},
      {u"\U0001F4C1", false},  // a surrogate pair sorts by its units, before U+FF21
      {u"\uFF21", false},
  };
  std::vector<Name> made = in_order;
  std::shuffle(made.begin(), made.end(), std::mt19937(7));
  for (const Name& n : made) {
    n.folder ? dir_.MakeFolder(ToUtf8(n.name)) : dir_.Write(ToUtf8(n.name), "");
  }
  std::vector<Text> expected;
  for (const Name& n : in_order) expected.push_back(n.name);
  EXPECT_EQ(ListedNames(fs_, dir_.Native() + kNativeSeparator + u"*", kListFolders | kListHidden),
            expected);
}

TEST_F(FileSystemTest, ListingWithoutWildcardNamesOneEntry) {
  dir_.MakeFolder("Folder");
  dir_.MakeFolder(".hid");
  EXPECT_EQ(ListedNames(fs_, dir_.Native("Folder"), kListFolders), std::vector<Text>{u"Folder"});
#ifndef _WIN32
  EXPECT_TRUE(ListedNames(fs_, dir_.Native(".hid"), kListFolders).empty());
#endif
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("missing"), kListFolders).empty());
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("missing/*.*"), kListFolders).empty());
  // Under a file there is nothing to list, as under a missing folder.
  dir_.Write("file", "x");
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("file/*"), kListFolders | kListHidden).empty());
  EXPECT_TRUE(ListedNames(fs_, dir_.Native("file/x"), kListFolders).empty());
}

#ifndef _WIN32
TEST_F(FileSystemTest, UnreadableFolderRaisesInsteadOfListingNothing) {
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every folder";
  const Text locked = dir_.MakeFolder("locked");
  chmod(ToUtf8(locked).c_str(), 0);
  EXPECT_THROW(fs_.List(locked + u"/*", 0), Failure);
}
#endif

#ifdef __linux__
// What was read before a failure is handed out, and then the listing says why it ended.
TEST_F(FileSystemTest, ListingThatFailsHalfWaySaysSo) {
  for (int i = 0; i < 400; ++i) dir_.Write(std::string(200, 'n') + std::to_string(i), "");
  reads_before_failure = 2;  // the read after one that gave names
  auto listing = fs_.List(dir_.Native() + u"/*", 0);
  size_t names = 0;
  Text failure;
  try {
    while (listing->Next() != nullptr) ++names;
  } catch (const Failure& error) {
    failure = error.description();
  }
  reads_before_failure = 0;
  EXPECT_EQ(failure, u"Cannot list the folder \"" + dir_.Native() + u"/\": Input/output error");
  EXPECT_GT(names, 0u);
  EXPECT_LT(names, 400u);
}
#endif

TEST_F(FileSystemTest, CreateFolderTellsMissingParentsApart) {
  dir_.Write("file", "x");
  EXPECT_EQ(fs_.CreateFolder(dir_.Native("new")).status, CreateStatus::kCreated);
  EXPECT_EQ(fs_.CreateFolder(dir_.Native("new")).status, CreateStatus::kAlreadyExists);
  EXPECT_EQ(fs_.CreateFolder(dir_.Native("a/b")).status, CreateStatus::kPathNotFound);
  EXPECT_EQ(fs_.CreateFolder(dir_.Native("file/sub")).status, CreateStatus::kPathNotFound);
  const CreateOutcome nul = fs_.CreateFolder(dir_.Native("x") + Text(1, u'\0') + u"y");
  EXPECT_EQ(nul.status, CreateStatus::kFailed);
  EXPECT_FALSE(testing::IsFolder(dir_ / "x"));
}

TEST_F(FileSystemTest, StatAndReadBytes) {
  const Text file = dir_.Write("data.bin", std::string("a\0b\xFF", 4));
  const auto stat = fs_.Stat(file);
  ASSERT_TRUE(stat);
  EXPECT_EQ(stat->size, 4);
  EXPECT_FALSE(stat->attributes & kAttrDirectory);
  EXPECT_EQ(fs_.ReadBytes(file), std::string("a\0b\xFF", 4));
  EXPECT_TRUE(fs_.Stat(dir_.Native())->attributes & kAttrDirectory);
  EXPECT_FALSE(fs_.Stat(dir_.Native("missing")));
  EXPECT_FALSE(fs_.Stat(Text()));
  EXPECT_THROW(fs_.ReadBytes(dir_.Native("missing")), Failure);
  EXPECT_THROW(fs_.ReadBytes(dir_.Native()), Failure);
}

#ifndef _WIN32
TEST_F(FileSystemTest, NamedPipeIsRefusedWithoutBlocking) {
  const std::string fifo = (dir_ / "pipe").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_THROW(fs_.ReadBytes(FromUtf8(fifo)), Failure);
}
#endif

}  // namespace
}  // namespace dirloom
