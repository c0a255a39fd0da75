/*
 * Checks MatchesPattern against Windows-style wildcard matching, FoldCase and UpperCase on the
 * ASCII letters, and the order NameBefore gives. Matching ignores case, including letters beyond
 * ASCII. The two long star-heavy cases only expect a plain no-match, but on inputs built to run
 * long under naive backtracking.
 */
#include "platform/pattern.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

TEST(PatternTest, MatchesAsWindowsDoes) {
  struct Case {
    Text name;
    Text pattern;
    bool matches;
  };
  // "*.*" matches names without any dot. A dotfile counts as all extension, so "*.txt" takes
  // ".txt" while "?*.txt" needs one more character. Trailing stars may match nothing, but a
  // trailing "?" needs a character.
  const Case cases[] = {
      {u"a.txt", u"*.txt", true},
      {u"READ.TXT", u"*.txt", true},
      {u"a.txt.bak", u"*.txt", false},
      {u"notxt", u"*.txt", false},
      {u"Makefile", u"*.*", true},  // every name, with or without a dot
      {u".hidden", u"*.*", true},
      {u"x", u"*", true},
      {u"a.txt", u"*..txt", false},
      {u"a..txt", u"*..txt", true},
      {u"ab.txt", u"?.txt", false},
      {u"a.txt", u"?.txt", true},
      {u"report-2024.csv", u"report-*.c?v", true},
      {u"\u00c9T\u00c9.TXT", u"\u00e9t\u00e9.txt", true},  // case folds beyond ASCII
      {u"\u0416.txt", u"\u0436.TXT", true},
      {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*c", false},
      {Text(100000, u'a'), u"*a*a*a*a*a*a*a*a*a*a*b", false},
      {u".txt", u"*.txt", true},  // a dotfile is all extension
      {u".TXT", u"*.txt", true},
      {u"txt", u"*.txt", false},
      {u".txt", u"?*.txt", false},
      {u"a.txt", u"a.txt*", true},  // trailing stars match nothing too
      {u"a.txt", u"a*.txt***", true},
      {u"a.txt", u"a.txt*?", false},
      {u"\u00d7", u"\u00f7", false},  // times and divide are no case pair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches)
        << ToUtf8(c.name) << " ~ " << ToUtf8(c.pattern);
  }
}

TEST(PatternTest, EveryAsciiLetterFoldsBothWays) {
  for (char16_t upper = u'A'; upper <= u'Z'; ++upper) {
    const Text big(1, upper);
    // Adding 0x20 gives the lower-case letter: 'A' (0x41) becomes 'a' (0x61).
    const Text small(1, static_cast<char16_t>(upper + 0x20));
    EXPECT_TRUE(MatchesPattern(big + u".x", u"*" + small + u".x")) << char(upper);
    EXPECT_TRUE(MatchesPattern(small + u"1", big + u"?")) << char(upper);
    EXPECT_TRUE(MatchesPattern(big + u".x", u"*" + small + u"*.x")) << char(upper);
    EXPECT_EQ(FoldCase(upper), small[0]);
    EXPECT_EQ(UpperCase(small[0]), upper);
  }
  // Around the letters nothing folds.
  for (const char16_t c : {u'@', u'[', u'`', u'{'}) {
    EXPECT_EQ(FoldCase(c), c);
    EXPECT_EQ(UpperCase(c), c);
  }
}

TEST(PatternTest, NamesSortWithoutRegardToCase) {
  // Every neighbouring pair must be strictly ordered. "_" (0x5F) comes after "z" yet before "é".
  // "B" comes before "b", so names that differ only in case still get a fixed order. "é" comes
  // before "Ét", so é and É tie and the shorter name goes first.
  const TextView sorted[] = {u"a", u"B", u"b", u"ba", u"Z", u"z", u"_", u"\u00e9", u"\u00c9t"};
  for (size_t i = 0; i + 1 < std::size(sorted); ++i) {
    EXPECT_TRUE(NameBefore(sorted[i], sorted[i + 1])) << i;
    EXPECT_FALSE(NameBefore(sorted[i + 1], sorted[i])) << i;
  }
}

}  // namespace
}  // namespace dirloom
