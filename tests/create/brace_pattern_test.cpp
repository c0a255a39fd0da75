/*
 * Tests shell-style brace expansion with ExpandBraces and CountBraceExpansions. It covers fixed
 * cases, refused patterns named by column, counts too large to expand, and, off Windows, random
 * patterns checked against the output of bash. Every expansion is checked against its count, whose
 * units bound the total length of the texts. Each result is compared as one string, with the texts
 * joined by "|".
 */
#include "create/brace_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>

#include "support/temp_dir.h"

namespace dirloom {
namespace {

// Joining with "|" lets a whole expansion be compared as one string and printed readably when it
// fails.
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
    // The units may exceed the summed lengths by at most one per text. For example, 3 texts of 7
    // units each allow 21 to 24 units.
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
    // A refused pattern counts no texts and names its fault by a 1-based column. In "Grade {7..9"
    // the brace is the seventh character.
    EXPECT_EQ(CountBraceExpansions(line, &error).texts, 0u);
    EXPECT_EQ(error, reason);
  }
}

TEST(BracePatternTest, HugeCountsAreFoundWithoutExpanding) {
  std::string error;
  // Two ranges of 100000 multiply to 10^10 texts without expanding any of them. The units are
  // bounded at 12 per text, the length of "100000100000".
  const BraceCount many = CountBraceExpansions(u"{1..100000}{1..100000}", &error);
  EXPECT_EQ(many.texts, 10'000'000'000u);
  EXPECT_EQ(many.units, 10'000'000'000u * 12);  // a bound: {1..9} are shorter
  // Products that would pass kBraceCountCap stop at it, for texts and units alike, and reaching
  // the cap is not an error.
  const BraceCount most = CountBraceExpansions(u"{0..999999999999999999}{1..99}{a,{1..9}}", &error);
  EXPECT_EQ(most.texts, kBraceCountCap);
  EXPECT_EQ(most.units, kBraceCountCap);
  EXPECT_EQ(error, "");
}

#ifndef _WIN32
// Random patterns within the rules Dirloom documents. Left out, where it differs from a
// shell on purpose: braces never closed or closing none and letter ranges across cases
// (refused; a shell keeps the former as they are and runs the latter through "[", "^",
// "_"), steps of 0 (refused; a shell steps by 1), ends of more than 18 digits, a "+" sign
// (no number there), "\" and quotes (no escaping: "\" separates folders), and a group that
// is no pattern but holds ".." beside another group (a shell drops its braces).
class ShellPatterns {
 public:
  // A fixed seed gives the same patterns on every run, so a failure can be repeated.
  explicit ShellPatterns(unsigned seed) : random_(seed) {}

  // Starts with a letter, so no text is empty (a shell would drop an empty word).
  std::string Next() { return std::string("x").append(Sequence(3)); }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string Chars(const char* alphabet, int most) {
    std::string text;
    // Draws between 0 and most characters, each picked from alphabet.
    for (int n = Pick(most + 1); n > 0; --n) text.push_back(alphabet[Pick(strlen(alphabet))]);
    return text;
  }

  std::string End() {
    // One end in ten lies just under the 18-digit limit, with or without a minus sign, to exercise
    // the widest numbers allowed.
    if (Pick(10) == 0) {
      return std::string(Pick(2) ? "-" : "").append(std::to_string(999999999999999980 + Pick(20)));
    }
    // Otherwise the value is from -12 to 12, with up to two leading zeros and sometimes "-0". This
    // exercises the widths and signs of padded ends.
    const int value = Pick(25) - 12;
    std::string digits = std::string(Pick(4) == 0 ? 1 + Pick(2) : 0, '0');
    return (value < 0 || (value == 0 && Pick(4) == 0) ? "-" : "") + digits +
           std::to_string(std::abs(value));
  }

  std::string Range() {
    std::string range = "{";
    // A quarter of the ranges are letter ranges, and both ends share one case, because ranges
    // across cases are refused.
    if (Pick(4) == 0) {
      const char first = Pick(2) ? 'a' : 'A';
      range += {static_cast<char>(first + Pick(26)), '.', '.', static_cast<char>(first + Pick(26))};
    } else {
      range += End() + ".." + End();
    }
    // Half the ranges get a step of 1 to 4, which may be negative or zero-padded. The step is
    // never 0, because a step of 0 is refused.
    if (Pick(2))
      range += std::string("..") + (Pick(2) ? "-" : "") + (Pick(4) ? "" : "0") +
               std::to_string(1 + Pick(4));
    return range + "}";
  }

  std::string Sequence(int depth) {
    static const char* const kNoPatterns[] = {"{1..b}",  "{a..}", "{1..2..x}",      "{..}",
                                              "{1...3}", "{-}",   "{9..10..11..12}"};
    std::string sequence;
    for (int n = 1 + Pick(3); n > 0; --n) {
      // At depth 0 only plain characters are added, which ends the recursion through Alternatives.
      switch (depth == 0 ? 0 : Pick(5)) {
        case 0:
          sequence += Chars("ab1-._", 2);
          break;
        case 1:
          sequence += Alternatives(depth);
          break;
        case 2:
          sequence += Range();
          break;
        case 3:  // braces that stay, maybe with a group inside
          sequence.append("{").append(Chars("ab_", 2)).append(Pick(2) ? Alternatives(depth) : "") +=
              "}";
          break;
        default:
          // These are brace groups that form no pattern, so the expansion must keep them as
          // written.
          sequence += kNoPatterns[Pick(std::size(kNoPatterns))];
      }
    }
    return sequence;
  }

  std::string Alternatives(int depth) {
    // Each alternative is a sequence one level shallower, and a group holds 2 or 3 of them.
    std::string group = std::string("{").append(Sequence(depth - 1));
    for (int n = 1 + Pick(2); n > 0; --n) group.append(",").append(Sequence(depth - 1));
    return group + "}";
  }

  std::mt19937 random_;
};

TEST(BracePatternTest, ExpandsAsBashDoes) {
  ShellPatterns patterns(2026);
  std::vector<std::string> lines;
  std::string script;
  // Patterns that expand to more than 2000 texts are skipped so the script stays small. Every
  // generated line must still count without error.
  while (lines.size() < 400) {
    std::string error;
    const std::string line = patterns.Next();
    const uint64_t count = CountBraceExpansions(FromUtf8(line), &error).texts;
    ASSERT_EQ(error, "") << line;
    if (count > 2000) continue;
    lines.push_back(line);
    // printf prints each word on its own line, and the echo adds an empty line, so two newlines
    // end each pattern's output.
    script += "printf '%s\\n' " + line + "; echo\n";  // an empty line after each
  }
  const testing::TempDir dir;
  dir.Write("patterns.sh", script);
  FILE* bash =
      popen(("bash --norc --noprofile '" + (dir / "patterns.sh").string() + "'").c_str(), "r");
  // Where bash cannot be started, the test is skipped rather than failed.
  if (bash == nullptr) GTEST_SKIP() << "bash cannot be run";
  std::string output;
  char buffer[4096];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, bash)) > 0;) output.append(buffer, got);
  ASSERT_EQ(pclose(bash), 0);
  size_t start = 0;
  for (const std::string& line : lines) {
    // Every text starts with "x" and so is never empty, which makes the first "\n\n" the end of
    // this pattern's block. Its newlines then become "|" to match Joined.
    const size_t end = output.find("\n\n", start);
    ASSERT_NE(end, std::string::npos) << line;
    std::string expected = output.substr(start, end - start);
    std::replace(expected.begin(), expected.end(), '\n', '|');
    EXPECT_EQ(Joined(ExpandBraces(FromUtf8(line))), expected) << line;
    start = end + 2;
  }
}
#endif

}  // namespace
}  // namespace dirloom
