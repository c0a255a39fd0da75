#include "platform/write_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "platform/failure.h"
#include "platform/native_file_system.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

TEST(WriteFileTest, AFileIsWrittenWholeAndReplacedOnlyWhenAsked) {
  testing::TempDir dir;
  NativeFileSystem fs;
  const Text path = dir.Native("list.txt");
  EXPECT_EQ(WriteFileSafely(path, "first", false), WriteOutcome::kWritten);
  EXPECT_EQ(WriteFileSafely(path, "second", false), WriteOutcome::kExists);
  EXPECT_EQ(fs.ReadBytes(path), "first");
  EXPECT_EQ(WriteFileSafely(path, std::string("\xFF\xFE\0x", 4), true), WriteOutcome::kWritten);
  EXPECT_EQ(fs.ReadBytes(path), std::string("\xFF\xFE\0x", 4));
  EXPECT_THROW(WriteFileSafely(dir.Native("missing/list.txt"), "x", false), Failure);
  // Nothing is left beside it: no temporary file, whatever happened.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

#ifndef _WIN32
// A link planted at the name the temporary file would take is neither followed nor taken
// away: the file it points to keeps its bytes.
TEST(WriteFileTest, ALinkAtTheTemporaryNameIsLeftAlone) {
  testing::TempDir dir;
  NativeFileSystem fs;
  const Text kept = dir.Write("kept.txt", "kept");
  const std::filesystem::path link =
      dir.path() / (".list.txt." + std::to_string(getpid()) + "-0.part");
  std::filesystem::create_symlink(dir.path() / "kept.txt", link);
  EXPECT_EQ(WriteFileSafely(dir.Native("list.txt"), "new", false), WriteOutcome::kWritten);
  EXPECT_EQ(fs.ReadBytes(dir.Native("list.txt")), "new");
  EXPECT_EQ(fs.ReadBytes(kept), "kept");
  EXPECT_EQ(std::filesystem::read_symlink(link), dir.path() / "kept.txt");
}
#endif

}  // namespace
}  // namespace dirloom
