/*
 * Tests how a list file's bytes become text and how a list file is read through the native file
 * system. DecodeListBytes chooses the encoding from the first bytes alone, keeps any byte-order
 * mark as U+FEFF at the start of the text, and falls back to ANSI when the bytes are not valid
 * UTF-8. ReadTextFile returns an empty text for a missing path and the words "empty file" for a
 * zero-byte file or a folder.
 */
#include "create/read_text_file.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/native_file_system.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace dirloom {
namespace {

using testing::TempDir;

// A lone FE with no FF after it is still read as UTF-16 low byte first: FE and 'A' make the unit
// 0x41FE, and the odd final NUL byte is dropped.
TEST(DecodeListBytesTest, FirstBytesChooseTheEncoding) {
  struct Case {
    const char* name;
    std::string bytes;
    Text expected;
  };
  const Case cases[] = {
      {"UTF-16 LE with mark",
       std::string("\xFF\xFE"
                   "C\0:\0\\\0x\0",
                   10),
       u"\uFEFFC:\\x"},
      {"UTF-16 BE with mark", std::string("\xFE\xFF\0C\0:", 6), u"\uFEFFC:"},
      {"lone FE is low byte first",
       std::string("\xFE"
                   "A\0",
                   3),
       Text(1, char16_t{0x41FE})},
      {"odd final byte dropped",
       std::string("\xFF\xFE"
                   "a\0b",
                   5),
       u"\uFEFFa"},
      {"UTF-8 with accents", "C:\\Caf\xC3\xA9", u"C:\\Caf\u00e9"},
      {"UTF-8 mark kept",
       "\xEF\xBB\xBF"
       "C:\\a",
       u"\uFEFFC:\\a"},
      {"invalid UTF-8 is ANSI", "C:\\Caf\xE9", u"C:\\Caf\u00e9"},
      {"plain ASCII", "C:\\a\r\nC:\\b\r\n", u"C:\\a\r\nC:\\b\r\n"},
      {"NUL bytes stay", std::string("C:\\a\0b", 6), Text(u"C:\\a\0b", 6)},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeListBytes(c.bytes), c.expected) << c.name;
}

// The ten characters "empty file" read the same as a file of no bytes, so a caller cannot tell the
// two apart, nor tell either from a folder.
TEST(ReadTextFileTest, MissingEmptyAndFolder) {
  TempDir dir;
  NativeFileSystem fs;
  EXPECT_EQ(ReadTextFile(fs, dir.Native("missing.txt")), u"");
  EXPECT_EQ(ReadTextFile(fs, dir.Write("zero.txt", "")), u"empty file");
  // The ten characters themselves read the same as a file of no bytes.
  EXPECT_EQ(ReadTextFile(fs, dir.Write("ten.txt", "empty file")), u"empty file");
  EXPECT_EQ(ReadTextFile(fs, dir.MakeFolder("folder")), u"empty file");
  EXPECT_EQ(ReadTextFile(fs, dir.Write("list.txt", "C:\\x\r\n")), u"C:\\x\r\n");
}

#ifndef _WIN32
TEST(ReadTextFileTest, UnreadableFileRaises) {
  // Root ignores permission bits, so mode 0 would not stop the read.
  if (testing::RunningAsRoot()) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  NativeFileSystem fs;
  const Text path = dir.Write("locked.txt", "C:\\x");
  // Mode 0 clears every permission bit, so opening the file for reading fails and ReadTextFile
  // throws Failure instead of returning text.
  chmod(ToUtf8(path).c_str(), 0);
  EXPECT_THROW(ReadTextFile(fs, path), Failure);
}
#endif

}  // namespace
}  // namespace dirloom
