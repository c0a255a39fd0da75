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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches)
        << ToUtf8(c.name) << " ~ " << ToUtf8(c.pattern);
  }
}

TEST(PatternTest, LongNamesAgainstManyStarsStayFast) {
  // Would take ages with naive backtracking; bounded by name times pattern length here.
  const Text name(100000, u'a');
  EXPECT_FALSE(MatchesPattern(name, u"*a*a*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
}  // namespace dirloom
