/*
 * Tests the reading pass that turns decoded list text into paths. FirstLinePasses and
 * ListFirstLinePasses decide whether a first line has the shape of a drive or rooted path.
 * CollectPaths splits the text into lines and returns kPasses, kFails or kMissing from the first
 * line alone. CleanPath strips quotes, spaces and removed characters and turns forward slashes
 * into backslashes, writing into a buffer that the run reuses from line to line.
 */
#include "create/reading_pass.h"

#include <gtest/gtest.h>

#include <iterator>

namespace dirloom {
namespace {

// FirstLinePasses checks a line as it stands; a list's first line is checked as the run
// will clean it, so quotes and the spaces around it do not count.
TEST(FirstLineTest, DriveFirstLinesPass) {
  // passes is the check of the raw line; list_passes is the check after the cleaning the run
  // applies, so quotes, outer spaces and removed characters no longer count.
  struct Case {
    Text line;
    bool passes;
    bool list_passes;
  };
  // A letter and a colon pass with anything or nothing after them. A digit before the colon, a
  // lone letter, a UNC or double-slash path and the words "empty file" fail both checks. "?<C>:\a"
  // passes only as a list line, because ? < > are removed first.
  const Case cases[] = {
      {u"C:\\test\\newfolder1", true, true},
      {u"C:", true, true},
      {u"x:whatever", true, true},
      {u"\uFEFFC:\\a", true, true},  // a byte-order mark is looked past
      {u"newfolder1", false, false},
      {u" C:\\a ", false, true},
      {u"\"C:\\qa\\out\"", false, true},
      {u"'C:\\a'", false, true},
      {u"?<C>:\\a", false, true},
      {u"\"newfolder1\"", false, false},
      {u"\" 1:\\a\"", false, false},
      {u"1:\\a", false, false},
      {u"\\\\server\\share", false, false},
      {u"", false, false},
      {u"\"\"", false, false},
      {u"C", false, false},
      {u"empty file", false, false},
#ifndef _WIN32
      {u"/tmp/x", true, true},
      {u"\"/tmp/x\"", false, true},
      {u"/", true, true},
      {u"//server/share", false, false},
#endif
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstLinePasses(c.line), c.passes) << ToUtf8(c.line);
    EXPECT_EQ(ListFirstLinePasses(c.line), c.list_passes) << ToUtf8(c.line);
  }
}

TEST(CollectPathsTest, LinesBecomePaths) {
  struct Case {
    const char* name;
    Text text;
    std::vector<Text> expected;
  };
  const Case cases[] = {
      {"CR LF with empty last line",
       u"C:\\test\\newfolder1\r\nC:\\test\\newfolder2\r\nC:\\test\\newfolder3\r\n",
       {u"C:\\test\\newfolder1", u"C:\\test\\newfolder2", u"C:\\test\\newfolder3"}},
      {"LF alone", u"C:\\a\nC:\\b", {u"C:\\a", u"C:\\b"}},
      {"CR alone ends a line", u"C:\\a\rC:\\b\r\r\nC:\\c\r", {u"C:\\a", u"C:\\b", u"C:\\c"}},
      {"blank and space-only lines skipped, tab kept",
       u"C:\\a\n\n   \n\t\n  C:\\b  ",
       {u"C:\\a", u"\t", u"  C:\\b  "}},
      {"one trailing separator dropped",
       u"C:\\a\\\nC:\\b\\\\\nC:\\c\\ \nC:/d/",
       {u"C:\\a", u"C:\\b\\", u"C:\\c\\ ", u"C:/d"}},
      {"only the first line is checked",
       u"C:\\a\nrelative\n\\rooted\n\\\\unc\\s",
       {u"C:\\a", u"relative", u"\\rooted", u"\\\\unc\\s"}},
      {"byte-order mark kept out of the path", u"\uFEFFC:\\a", {u"C:\\a"}},
      {"a quoted first line as written", u"\"C:\\q\"\r\n", {u"\"C:\\q\""}},
      {"a lone backslash line", u"C:\\a\n\\", {u"C:\\a", u""}},
      // Units that hold a byte 0x0A without being a line feed: U+010A, U+0A0A, U+0A05.
      {"only a whole line feed ends a line",
       u"C:\\\u010A\u0A0A\u0A05\nC:\\b\u0A0A\u010A\nC:\\c",
       {u"C:\\\u010A\u0A0A\u0A05", u"C:\\b\u0A0A\u010A", u"C:\\c"}},
  };
  for (const Case& c : cases) {
    std::vector<Text> collected;
    // Every case's first line has a drive shape, so each returns kPasses.
    EXPECT_EQ(CollectPaths(c.text, &collected), FirstLine::kPasses) << c.name;
    EXPECT_EQ(collected, c.expected) << c.name;
  }
}

// On kFails or kMissing nothing is appended, and earlier entries stay as they were. kMissing is
// only for empty text; text that opens with a line break fails.
TEST(CollectPathsTest, WrongShapeAndMissingTextCollectNothing) {
  std::vector<Text> collected{u"C:\\earlier"};
  EXPECT_EQ(CollectPaths(u"newfolder1\nC:\\x", &collected), FirstLine::kFails);
  EXPECT_EQ(CollectPaths(u"empty file", &collected), FirstLine::kFails);
  EXPECT_EQ(CollectPaths(u"\r\nC:\\x", &collected), FirstLine::kFails);
  EXPECT_EQ(CollectPaths(u"", &collected), FirstLine::kMissing);
  EXPECT_EQ(collected, std::vector<Text>{u"C:\\earlier"});
  PathList paths;
  Text refused;
  // The refused line is shown without its mark and is cut at the lone CR, giving "new".
  EXPECT_EQ(CollectPaths(u"\uFEFFnew\rfolder\r\nC:\\x", &paths, &refused), FirstLine::kFails);
  EXPECT_EQ(refused, u"new");  // as the guidance shows it
}

// The characters ? < > ' and " are removed, / becomes \, and spaces are trimmed at both ends,
// while : * | and tab stay. A line of nothing but removed characters or spaces cleans to an empty
// text.
TEST(CleanPathTest, CharactersRemovedAndSlashesTurned) {
  struct Case {
    Text collected;
    Text cleaned;
  };
  const Case cases[] = {
      {u"C:/test/new", u"C:\\test\\new"},
      {u"C:\\Bob's files", u"C:\\Bobs files"},
      {u"\"C:\\quoted\"", u"C:\\quoted"},
      {u"C:\\wh?at<is>this", u"C:\\whatisthis"},
      {u"  C:\\c\\ ", u"C:\\c\\"},
      {u"C:\\keep:*|\tthese", u"C:\\keep:*|\tthese"},
      {u"???", u""},
      {u" ? ", u""},
      {u"   ", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanPath(c.collected), c.cleaned) << ToUtf8(c.collected);
  // The run cleans every line into one buffer: what a longer line left there must not show
  // through, whichever way round the lines come.
  Text buffer = u"C:\\a path longer than any of the cases, left from an earlier line";
  for (const Case& c : cases) {
    CleanPath(c.collected, &buffer);
    EXPECT_EQ(buffer, c.cleaned) << ToUtf8(c.collected);
  }
  // The lines are run again in reverse, so shorter results also follow longer ones.
  for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
    CleanPath(c->collected, &buffer);
    EXPECT_EQ(buffer, c->cleaned) << ToUtf8(c->collected);
  }
}

}  // namespace
}  // namespace dirloom
