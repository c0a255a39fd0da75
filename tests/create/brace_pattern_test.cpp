#include "create/brace_pattern.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

std::string Joined(const std::vector<Text>& texts) {
  std::string joined;
  for (const Text& text : texts) joined.append(joined.empty() ? "" : "|").append(ToUtf8(text));
  return joined;
}

TEST(BracePatternTest, ExpandsAsAShellDoes) {
  struct Case {
    Text line;
    std::string expected;  // the texts, joined by "|"
  };
  const Case cases[] = {
      {u"Grade {7..9}", "Grade 7|Grade 8|Grade 9"},
      {u"{Maths,English,Art}", "Maths|English|Art"},
      {u"S{01..03}", "S01|S02|S03"},
      {u"{8..010}", "008|009|010"},  // as wide as the wider end
      {u"{001..120..50}", "001|051|101"},
      {u"{0..100..25}", "0|25|50|75|100"},
      {u"{3..1}", "3|2|1"},
      {u"{5..-5..-5}", "5|0|-5"},
      {u"{-05..5..5}", "-05|000|005"},
      {u"{a..e..2}", "a|c|e"},
      {u"{C..A}", "C|B|A"},
      {u"{a,b}{1,2}", "a1|a2|b1|b2"},
      {u"x{a,b{1..2},}y", "xay|xb1y|xb2y|xy"},
      {u"{x{1,2}}", "{x1}|{x2}"},
      {u"{draft} {a..Z..x} {1..b} {} {a} {1...3}", "{draft} {a..Z..x} {1..b} {} {a} {1...3}"},
      {u"plain, text", "plain, text"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::vector<Text> texts = ExpandBraces(c.line);
    const BraceCount count = CountBraceExpansions(c.line, &error);
    EXPECT_EQ(count.texts, texts.size()) << ToUtf8(c.line);
    size_t units = 0;
    for (const Text& text : texts) units += text.size();
    EXPECT_GE(count.units, units);
    EXPECT_LE(count.units, units + texts.size());
    EXPECT_EQ(error, "");
    EXPECT_EQ(Joined(texts), c.expected);
  }
}

TEST(BracePatternTest, WrongBracesAreNamedWithTheirColumn) {
  const std::string one_case =
      "mixes capital and small letters: a letter range stays within one case";
  const std::pair<Text, std::string> cases[] = {
      {u"Grade {7..9", "the \"{\" at column 7 is never closed"},
      {u"{a,{b}", "the \"{\" at column 1 is never closed"},
      {u"a}b", "the \"}\" at column 2 closes no \"{\""},
      {u"x" + Text(101, u'{'), "the \"{\" at column 102 is nested more than 100 deep"},
      {u"T {1..10..0}", "the \"{1..10..0}\" at column 3 steps by 0"},
      {u"{1..1234567890123456789}",
       "the \"{1..1234567890123456789}\" at column 1 has a number of more than 18 digits"},
      {u"Class {A..z}", "the \"{A..z}\" at column 7 " + one_case},
      {u"{x,{b..B..2}}", "the \"{b..B..2}\" at column 4 " + one_case},
  };
  for (const auto& [line, reason] : cases) {
    std::string error;
    EXPECT_EQ(CountBraceExpansions(line, &error).texts, 0u);
    EXPECT_EQ(error, reason);
  }
}

TEST(BracePatternTest, HugeCountsAreFoundWithoutExpanding) {
  std::string error;
  const BraceCount many = CountBraceExpansions(u"{1..100000}{1..100000}", &error);
  EXPECT_EQ(many.texts, 10'000'000'000u);
  EXPECT_EQ(many.units, 10'000'000'000u * 12);  // a bound: {1..9} are shorter
  const BraceCount most = CountBraceExpansions(u"{0..999999999999999999}{1..99}{a,{1..9}}", &error);
  EXPECT_EQ(most.texts, kBraceCountCap);
  EXPECT_EQ(most.units, kBraceCountCap);
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace dirloom
