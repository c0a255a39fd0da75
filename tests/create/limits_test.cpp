// Lists far beyond the ordinary: huge, binary, or holding text no folder name can hold.
// None may crash or hang, and what cannot be a folder is reported, never created.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "create/read_text_file.h"
#include "support/creation_fixture.h"

namespace dirloom {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::CreationFixture;
using testing::IsFolder;

class LimitsTest : public CreationFixture {
 protected:
  // Everything directly in the drive folder, by name.
  std::vector<std::string> DriveNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(drive_.path())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// A UTF-16 file, low byte first, with its byte-order mark.
std::string Utf16Le(const Text& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// The halves of U+1F600.
const Text kHigh(1, char16_t{0xD83D});
const Text kLow(1, char16_t{0xDE00});

TEST_F(LimitsTest, MillionLineListIsReadAndCreated) {
  std::string list;
  list.reserve(16 << 20);
  for (int i = 0; i < 1000000; ++i) list += "C:\\many\\" + std::to_string(i % 100) + "\r\n";
  const auto result = Run({List("million.txt", list)});
  EXPECT_EQ(result.collected, 1000000u);
  EXPECT_EQ(Closing(), u"Done.");
  EXPECT_TRUE(IsFolder(drive_ / "many/0"));
  EXPECT_TRUE(IsFolder(drive_ / "many/99"));
}

// The limits of names and paths and the speed of folder creation differ on Windows;
// these cases hold the POSIX ones.
#ifndef _WIN32
TEST_F(LimitsTest, OneMebibyteLines) {
  drive_.Write("file", "in the way");
  const std::string kMiB(1 << 20, '\\');
  std::string deep = "C:";
  while (deep.size() < (1 << 20)) deep += "\\d";
  struct Case {
    const char* what;
    std::string line;
    bool created;      // the folder exists afterwards
    const char* made;  // a folder in the drive that the line makes, if any
  };
  const Case cases[] = {
      {"one name of 1 MiB", "C:\\" + std::string(1 << 20, 'a'), false, nullptr},
      {"half a million levels", deep, false, nullptr},
      {"a million separators", "C:\\sep" + kMiB + "x", true, "sep/x"},
      {"a million separators past a file", "C:\\file\\x" + kMiB + "y", false, nullptr},
      {"a million dots past a file", "C:\\file\\x" + std::string(1 << 20, '.') + "\\y", false,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto result = Run({List("long.txt", "C:\\first\n" + c.line + "\n")});
    EXPECT_EQ(result.collected, 2u);
    EXPECT_TRUE(IsFolder(drive_ / "first"));
    const Text closing = Closing();
    ASSERT_EQ(closing.rfind(u"Done.", 0), 0u);
    EXPECT_EQ(result.failures.empty(), c.created);
    if (!c.created) {
      ASSERT_EQ(result.failures.size(), 1u);
      EXPECT_FALSE(result.failures[0].reason.empty());
      EXPECT_NE(closing.find(u"1 folder could not be created"), Text::npos);
      EXPECT_LT(closing.size(), 1000u);  // the path is shown by its ends
    }
    if (c.made != nullptr) {
      EXPECT_TRUE(IsFolder(drive_ / c.made));
    }
  }
  EXPECT_TRUE(fs::is_regular_file(drive_ / "file"));
}
#endif

TEST_F(LimitsTest, ManyLevelsOnAMappedFolderThatIsGone) {
  // Every attempt fails for want of a parent, all the way up the line.
  resolver_.MapDrive(u'D', drive_.Native("gone"));
  const std::string line = "D:\\a" + std::string(1 << 20, '\\') + "b";
  const auto result = Run({List("gone.txt", "C:\\first\n" + line + "\n")});
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_FALSE(fs::exists(drive_ / "gone"));
}

TEST_F(LimitsTest, ManyParentNamesPastAFileEnd) {
  drive_.Write("file", "in the way");
  std::string line = "C:\\file\\x";
  for (int i = 0; i < 100000; ++i) line += "\\y\\..";
  const auto result = Run({List("dots.txt", "C:\\first\n" + line + "\\z\n")});
  ASSERT_EQ(result.failures.size(), 1u);
  EXPECT_TRUE(fs::is_regular_file(drive_ / "file"));
}

TEST_F(LimitsTest, BinaryFilesListedByMistakeCreateNothing) {
  std::ifstream elf("/bin/true", std::ios::binary);
  const std::string program{std::istreambuf_iterator<char>(elf), {}};
  ASSERT_FALSE(program.empty());
  std::string random = RandomBytes(1 << 20, 7);
  random[1] = 'x';  // no drive in its first line, whatever the seed gives
  for (const std::string& bytes : {program, random}) {
    const auto result = Run({List("good.txt", "C:\\would\\be\\made\n"), List("bin", bytes)});
    EXPECT_TRUE(result.stopped_by_guidance);
    EXPECT_TRUE(DriveNames().empty());
  }
}

// The limits of names and paths and the speed of folder creation differ on Windows;
// these cases hold the POSIX ones.
#ifndef _WIN32
TEST_F(LimitsTest, GarbageAfterAGoodFirstLineStaysOnTheDrive) {
  // Random lines, each on drive C:, so every folder they name lies in the drive folder.
  std::string list = "C:\\start\n";
  std::mt19937 random(11);
  for (int line = 0; line < 2000; ++line) {
    std::string bytes = "C:\\" + RandomBytes(1 + random() % 40, line);
    for (char& c : bytes) {
      if (c == '\n' || c == '\r') c = '_';
    }
    list += bytes + "\n";
  }
  const std::vector<std::string> lists_before = {"garbage.txt"};
  const auto result = Run({List("garbage.txt", list)});
  EXPECT_FALSE(result.stopped_by_guidance);
  EXPECT_TRUE(IsFolder(drive_ / "start"));
  ASSERT_EQ(Closing().rfind(u"Done.", 0), 0u);
  for (const FolderFailure& failure : result.failures) EXPECT_FALSE(failure.reason.empty());
  std::vector<std::string> in_lists;
  for (const auto& entry : fs::directory_iterator(lists_.path())) {
    in_lists.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(in_lists, lists_before);
}
#endif

TEST_F(LimitsTest, TextNoNameCanHoldIsReportedNotCreated) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<const char*> made;  // in the drive folder, by UTF-8 name
    size_t failures;
  };
  const Case cases[] = {
      {"NUL inside a name", "C:\\ok\r\nC:\\cut\0here\r\n"s, {"ok"}, 1},
      {"NUL alone", "C:\\ok\n\0\n"s, {"ok"}, 1},
      {"lone high surrogate in UTF-16", Utf16Le(u"C:\\l" + kHigh + u"\nC:\\ok"), {"ok"}, 1},
      {"lone low surrogate in UTF-16", Utf16Le(u"C:\\l" + kLow), {}, 1},
      {"a pair in UTF-16 is one character",
       Utf16Le(u"C:\\" + kHigh + kLow),
       {"\xF0\x9F\x98\x80"},
       0},
      {"invalid UTF-8 reads as Windows-1252",
       "C:\\caf\xE9\nC:\\x\xC3\x28\n",
       {"caf\xC3\xA9", "x\xC3\x83("},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(drive_.path());
    fs::create_directory(drive_.path());
    const auto result = Run({List("odd.txt", c.bytes)});
    EXPECT_EQ(result.failures.size(), c.failures);
    for (const FolderFailure& failure : result.failures) EXPECT_FALSE(failure.reason.empty());
    std::vector<std::string> expected(c.made.begin(), c.made.end());
    std::vector<std::string> names = DriveNames();
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
  }
}

// A path past 300 units is shown by its first 200 and last 80, never by half of a pair.
TEST(DoneMessageLimitsTest, LongPathsAreShownByTheirEnds) {
  const auto with_pair = [](size_t units, size_t at) {
    Text text(units, u'x');
    if (at < units - 1) text[at] = kHigh[0], text[at + 1] = kLow[0];
    return text;
  };
  const size_t none = Text::npos;
  struct Case {
    size_t units;
    size_t pair_at;
    size_t head;  // units shown before the ellipsis; all of them when there is none
    size_t tail;
  };
  const Case cases[] = {
      {299, none, 299, 0}, {300, none, 300, 0}, {301, none, 200, 80}, {300, 298, 300, 0},
      {301, 199, 199, 80}, {301, 198, 200, 80}, {301, 200, 200, 80},  {301, 220, 200, 79},
      {301, 221, 200, 80}, {301, 219, 200, 80}, {1000, 919, 200, 79}, {1000, 199, 199, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.units << " units, pair at " << c.pair_at);
    const Text path = with_pair(c.units, c.pair_at);
    // Appended piece by piece: "literal + text" trips a false overlap warning of g++ 12.
    Text expected = u"Done.\r\r1 folder could not be created:\r";
    expected.append(path, 0, c.head);
    if (c.tail > 0) expected.append(u"\u2026").append(path, path.size() - c.tail);
    EXPECT_EQ(DoneMessage({{path, "r"}}), expected.append(u" (r)"));
  }
}

}  // namespace
}  // namespace dirloom
