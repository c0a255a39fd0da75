#include "platform/write_file.h"

#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
}  // namespace dirloom
