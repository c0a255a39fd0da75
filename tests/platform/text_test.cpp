#include "platform/text.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

TEST(TextTest, Utf8RoundTripKeepsEveryPlane) {
  const Text text = u"Caf\u00e9 \u65e5\u672c \U0001F4C1 end";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(ToUtf8(u"\u00e9"), "\xC3\xA9");
  EXPECT_EQ(ToUtf8(u"\U0001F4C1"), "\xF0\x9F\x93\x81");
}

TEST(TextTest, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    Text expected;
  };
  const Case cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                                // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.bytes;
    EXPECT_FALSE(IsValidUtf8(c.bytes)) << c.bytes;
  }
  // Converted into buffers used again, as listings and file names are: the longer or
  // non-ASCII text a buffer held before must not show through.
  Text text = u"a longer text than any case, with \u00e9 in it";
  std::string bytes = "a longer text than any case, with \xC3\xA9 in it";
  for (const Case& c : cases) {
    FromUtf8(c.bytes, &text);
    EXPECT_EQ(text, c.expected) << c.bytes;
    ToUtf8(c.expected, &bytes);
    EXPECT_EQ(bytes, ToUtf8(c.expected));
  }
  FromUtf8("ascii", &text);
  EXPECT_EQ(text, u"ascii");
  ToUtf8(u"x", &bytes);
  EXPECT_EQ(bytes, "x");
  EXPECT_TRUE(IsValidUtf8("plain \xC3\xA9 \xF0\x9F\x93\x81"));
  // A lone surrogate cannot be written as UTF-8.
  EXPECT_EQ(ToUtf8(Text(1, char16_t{0xD800}) + u"x"), "\xEF\xBF\xBDx");
}

TEST(TextTest, Windows1252MapsTheHighRange) {
  EXPECT_EQ(DecodeWindows1252("\x80\x93\x94\xE9\xFF"), u"\u20ac\u201c\u201d\u00e9\u00ff");
  EXPECT_EQ(DecodeWindows1252(std::string("a\0b", 3)), Text(u"a\0b", 3));
}

TEST(TextTest, NumbersAsDecimalText) {
  EXPECT_EQ(ToText(0), u"0");
  EXPECT_EQ(ToText(118), u"118");
  EXPECT_EQ(ToText(-5), u"-5");
}

TEST(TextTest, LineBreaksInTheFormTheDisplayWants) {
  const TextView text = u"a\rb\r\nc\n\rd\r";
  EXPECT_EQ(WithLineBreaks(text, u"\n"), u"a\nb\nc\n\nd\n");
  EXPECT_EQ(WithLineBreaks(text, u"\r\n"), u"a\r\nb\r\nc\r\n\r\nd\r\n");
  EXPECT_EQ(WithLineBreaks(u"", u"\n"), u"");
}

}  // namespace
}  // namespace dirloom
