/*
 * Checks the text helpers: conversion between UTF-16 and UTF-8, the validity check, Windows-1252
 * decoding, decimal numbers and line-break rewriting. The good UTF-8 cases sit on the edges of
 * each encoded length and go both ways. In every malformed case here, each bad byte becomes its
 * own replacement character, and a byte that breaks a sequence is then read again on its own.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

// Every length's first and last code point, both ways.
TEST(TextTest, Utf8AtEveryLengthBoundary) {
  struct Case {
    Text text;
    std::string bytes;
  };
  // The lowest and highest code point of each length. The surrogate range between U+D7FF and
  // U+E000 is skipped because it has no UTF-8 form.
  const Case cases[] = {
      {u"\u007f", "\x7F"},
      {u"\u0080", "\xC2\x80"},
      {u"\u07ff", "\xDF\xBF"},
      {u"\u0800", "\xE0\xA0\x80"},
      {u"\ud7ff", "\xED\x9F\xBF"},
      {u"\ue000", "\xEE\x80\x80"},
      {u"\uffff", "\xEF\xBF\xBF"},
      {u"\U00010000", "\xF0\x90\x80\x80"},
      {u"\U0001F4C1", "\xF0\x9F\x93\x81"},
      {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
      {u"Caf\u00e9 \u65e5 \U0001F4C1 end", "Caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x93\x81 end"},
  };
  // Every case must also pass IsValidUtf8, so the checker and the decoder accept the same input.
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(c.text), c.bytes) << c.bytes;
    EXPECT_EQ(FromUtf8(c.bytes), c.text) << c.bytes;
    EXPECT_TRUE(IsValidUtf8(c.bytes)) << c.bytes;
  }
  // A lone surrogate cannot be written as UTF-8.
  for (const char16_t lone : {0xD800, 0xDBFF, 0xDC00, 0xDFFF}) {
    EXPECT_EQ(ToUtf8(Text(1, lone) + u"x"), "\xEF\xBF\xBDx") << int{lone};
  }
}

TEST(TextTest, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string bytes;
    Text expected;
  };
  // "\xC3(" keeps the "(": a byte that fails as a continuation is not swallowed.
  const Case cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\x80", u"\uFFFD"},                                // a continuation alone
      {"\xC3", u"\uFFFD"},                                // cut short
      {"\xE2\x82", u"\uFFFD\uFFFD"},                      // cut short
      {"\xF0\x9F\x93", u"\uFFFD\uFFFD\uFFFD"},            // cut short
      {"\xC3\xC3", u"\uFFFD\uFFFD"},                      // no continuation
      {"\xC3(", u"\uFFFD("},                              // no continuation
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong "/"
      {"\xC1\xBF", u"\uFFFD\uFFFD"},                      // overlong
      {"\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},            // overlong U+07FF
      {"\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong U+FFFF
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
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
  // ASCII into a buffer that already holds text must still replace the whole buffer.
  FromUtf8("ascii", &text);
  EXPECT_EQ(text, u"ascii");
  ToUtf8(u"x", &bytes);
  EXPECT_EQ(bytes, "x");
}

TEST(TextTest, Windows1252MapsTheHighRange) {
  const Text high =
      u"\u20ac\u0081\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u008d"
      u"\u017d\u008f\u0090\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc\u2122\u0161\u203a"
      u"\u0153\u009d\u017e\u0178";
  // Only bytes 0x80 to 0x9F are checked one by one; the expected character is high[byte - 0x80],
  // so byte 0x85 reads high[5].
  for (int byte = 0x80; byte <= 0x9F; ++byte) {
    EXPECT_EQ(DecodeWindows1252(std::string(1, static_cast<char>(byte))),
              Text(1, high[byte - 0x80]))
        << byte;
  }
  // Outside that range each byte becomes the code point of the same value.
  EXPECT_EQ(DecodeWindows1252("\x7F\xA0\xE9\xFF"), u"\u007f\u00a0\u00e9\u00ff");
  // The length is given, so the NUL byte is decoded like any other byte and does not end the text.
  EXPECT_EQ(DecodeWindows1252(std::string("a\0b", 3)), Text(u"a\0b", 3));
}

TEST(TextTest, NumbersAsDecimalText) {
  // Zero and a negative value cover the cases with no digits to strip and with a sign.
  EXPECT_EQ(ToText(0), u"0");
  EXPECT_EQ(ToText(118), u"118");
  EXPECT_EQ(ToText(-5), u"-5");
}

TEST(TextTest, LineBreaksInTheFormTheDisplayWants) {
  // CR, CRLF and LF each count as one break. "\n\r" is two breaks, which gives the empty line
  // before d, and the closing CR still gives a break.
  const TextView text = u"a\rb\r\nc\n\rd\r";
  EXPECT_EQ(WithLineBreaks(text, u"\n"), u"a\nb\nc\n\nd\n");
  EXPECT_EQ(WithLineBreaks(text, u"\r\n"), u"a\r\nb\r\nc\r\n\r\nd\r\n");
  EXPECT_EQ(WithLineBreaks(u"", u"\n"), u"");
}

}  // namespace
}  // namespace dirloom
