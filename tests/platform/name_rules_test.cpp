/*
 * Checks the name and path-character rules shared across the program. WindowsNameProblem returns
 * an empty string for a name Windows keeps, and otherwise the words of its refusal. The character
 * helpers sort out removed characters, separators, ASCII upper case and broken surrogate pairs.
 * Each failing case prints its name as UTF-8.
 */
#include "platform/name_rules.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

// Every name rule the readers, the creation and the capture share, with the words Windows'
// refusals give.
TEST(NameRulesTest, WindowsNames) {
  struct Case {
    Text name;
    std::string problem;  // empty when Windows keeps the name
  };
  // Each forbidden-character case puts the character in quotes before this tail, so "a*b" expects:
  // holds "*", which Windows does not allow in names.
  const std::string forbidden = "\", which Windows does not allow in names";
  const std::string trailing = "ends with a dot or a space, which Windows does not keep";
  const std::string device = "names a device on Windows";
  // A device name still counts with any case, with an extension, or with spaces before the dot
  // ("COM1 .txt"); a name that only starts or ends with one ("CONSOLE", "xNUL", "AUXa.txt") is
  // kept. The 255 and 256 cases pin the length limit's exact edge.
  const Case cases[] = {
      {u"plain", ""},
      {u"a b", ""},
      {u"a.", trailing},
      {u"a ", trailing},
      {u"a\x1F"
       u"b",
       "holds the control character U+001F, which Windows does not allow"},
      {u"a\tb", "holds the control character U+0009, which Windows does not allow"},
      {u"a*b", "holds \"*" + forbidden},
      {u"a?b", "holds \"?" + forbidden},
      {u"a<b", "holds \"<" + forbidden},
      {u"a:b", "holds \":" + forbidden},
      {u"a|b", "holds \"|" + forbidden},
      {u"CON", device},
      {u"con.txt", device},
      {u"CON ", device},
      {u"COM1 .txt", device},
      {u"com0", device},
      {u"LPT\u00b9", device},
      {u"conin$", device},
      {u"CONSOLE", ""},
      {u"COM10", ""},
      {u"xNUL", ""},
      {u"AUXa.txt", ""},
      {Text(255, u'n'), ""},
      {Text(256, u'n'), "is longer than the 255 characters Windows allows"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowsNameProblem(c.name), c.problem) << ToUtf8(c.name);
}

TEST(NameRulesTest, CharactersOfPaths) {
  for (const char16_t c : TextView(kRemovedCharacters)) EXPECT_TRUE(IsRemovedCharacter(c));
  for (const char16_t c : TextView(u"a\\/:*|. ")) EXPECT_FALSE(IsRemovedCharacter(c));
  EXPECT_TRUE(IsSeparator(u'\\') && IsSeparator(u'/') && !IsSeparator(u':'));
  EXPECT_EQ(AsciiUpper(u'a'), u'A');
  EXPECT_EQ(AsciiUpper(u'z'), u'Z');
  EXPECT_EQ(AsciiUpper(u'{'), u'{');
  EXPECT_EQ(AsciiUpper(u'\u00e9'), u'\u00e9');
  // Where a surrogate pair is broken: a lone half either way, a pair whole.
  const Text high(1, 0xD83D), low(1, 0xDE00);
  EXPECT_EQ(FindLoneSurrogate(u"a" + high + low + u"b"), TextView::npos);
  // The result is the index of the first unpaired half: in "ab" plus a high half, that half sits
  // at 2.
  EXPECT_EQ(FindLoneSurrogate(u"ab" + high), 2u);
  // A low half before a high half forms no pair, so the low half at index 1 is reported.
  EXPECT_EQ(FindLoneSurrogate(u"a" + low + high), 1u);
  // A character between the halves splits them, so the high half at 0 is already lone.
  EXPECT_EQ(FindLoneSurrogate(high + u"x" + low), 0u);
}

}  // namespace
}  // namespace dirloom
