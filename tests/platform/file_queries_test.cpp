/*
 * Tests the file queries. FileExists is true for both files and folders, and IsFolder only for
 * folders. FirstOrdinaryFile gives the bare name of the first file that matches a pattern or path,
 * passing over hidden files and folders, and gives nullopt when nothing qualifies or the folder is
 * missing.
 */
#include "platform/file_queries.h"

#include <gtest/gtest.h>

#include "platform/native_file_system.h"
#include "support/tree.h"

namespace dirloom::testing {
namespace {

TEST(FileQueriesTest, ExistsFolderAndFirstOrdinaryFile) {
  TempDir dir;
  NativeFileSystem fs;
  const Text file = dir.Write("a/list.txt", "x");
  const Text folder = dir.Native("a");
  EXPECT_TRUE(FileExists(fs, file));
  EXPECT_TRUE(FileExists(fs, folder));
  EXPECT_FALSE(FileExists(fs, dir.Native("missing.txt")));
  EXPECT_FALSE(IsFolder(fs, file));
  EXPECT_TRUE(IsFolder(fs, folder));
  EXPECT_FALSE(IsFolder(fs, dir.Native("missing")));

  // Hidden files and folders are passed over; a missing folder has no first file.
  dir.Write("b/.hidden.png", "x");
  Hide(dir / "b/.hidden.png");
  dir.MakeFolder("b/sub");
  // Only a hidden file and a subfolder match, so there is no ordinary file.
  EXPECT_EQ(FirstOrdinaryFile(fs, NativeIn(dir, "b/*.*")), std::nullopt);
  EXPECT_EQ(FirstOrdinaryFile(fs, NativeIn(dir, "missing/*.*")), std::nullopt);
  dir.Write("b/picture.png", "x");
  EXPECT_EQ(FirstOrdinaryFile(fs, NativeIn(dir, "b/*.*")), Text(u"picture.png"));
  // A plain file path matches only itself, and only its name comes back, not the full path.
  EXPECT_EQ(FirstOrdinaryFile(fs, file), Text(u"list.txt"));
  // A folder path names no ordinary file.
  EXPECT_EQ(FirstOrdinaryFile(fs, folder), std::nullopt);
}

}  // namespace
}  // namespace dirloom::testing
