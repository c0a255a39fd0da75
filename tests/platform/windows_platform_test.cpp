// The other Windows pieces of the platform layer, on the real API.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/native_path.h"
#include "platform/text.h"
#include "platform/windows/windows_file_system.h"

namespace dirloom {
namespace {

TEST(WindowsPlatformTest, ProgramFolderHoldsTheRunningProgram) {
  const Text folder = ProgramFolder();
  ASSERT_GE(folder.size(), 3u);
  EXPECT_EQ(folder[1], u':');
  EXPECT_NE(folder.back(), u'\\');  // no closing separator below a root
  WindowsFileSystem fs;
  EXPECT_TRUE(fs.Stat(folder + u"\\dirloom_core_tests.exe"));
}

TEST(WindowsPlatformTest, AnsiTextUsesTheSystemCodePage) {
  if (GetACP() != 1252) GTEST_SKIP() << "the expected texts are those of Windows-1252";
  EXPECT_EQ(DecodeAnsi("C:\\Caf\xE9 \x80"), u"C:\\Caf\u00e9 \u20ac");
  EXPECT_EQ(DecodeAnsi(std::string("a\0b", 3)), Text(u"a\0b", 3));  // NUL stays
  EXPECT_EQ(DecodeAnsi(""), u"");
  const std::string all_bytes = [] {
    std::string bytes;
    for (int b = 1; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
  }();
  EXPECT_EQ(DecodeAnsi(all_bytes), DecodeWindows1252(all_bytes));
}

}  // namespace
}  // namespace dirloom
