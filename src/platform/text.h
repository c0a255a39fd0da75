#pragma once

#include <string>
#include <string_view>

namespace dirloom {

// The program's text: UTF-16 code units, so "the Nth character" means the Nth code unit.
using Text = std::u16string;
using TextView = std::u16string_view;

// Invalid UTF-8 sequences become U+FFFD.
Text FromUtf8(std::string_view utf8);
// The same into `out`, replacing what it held: a buffer used over and over keeps its room,
// so converting name after name allocates nothing.
void FromUtf8(std::string_view utf8, Text* out);
// Lone surrogates become U+FFFD.
std::string ToUtf8(TextView text);
void ToUtf8(TextView text, std::string* out);

// The first and the second unit of a surrogate pair (or a lone one).
inline bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
// Where the first unit of a surrogate pair that is not whole is; npos when there is none.
size_t FindLoneSurrogate(TextView text);

// `text` with its control characters written out as "\x1b", so that quoting a line of a
// binary file neither garbles a message nor drives a terminal.
Text Escaped(TextView text);

// True when the text holds U+0000, which no file name may contain.
bool HasNul(TextView text);

// Strict check: true only for well-formed UTF-8 (no overlongs, no surrogates, <= U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
// Where the first byte that is no part of well-formed UTF-8 is; npos when there is none.
size_t FirstInvalidUtf8(std::string_view bytes);

// 8-bit text in the system's ANSI code page; Windows-1252 where the OS has no such notion.
Text DecodeAnsi(std::string_view bytes);
Text DecodeWindows1252(std::string_view bytes);

// Decimal text of a whole number, as message texts show counts and line labels.
Text ToText(long long number);

// Message texts break lines with a carriage return alone. The same text with every line
// break (a carriage return, a carriage return and line feed, or a line feed) written as
// `line_break`: "\n" for Qt and terminals, "\r\n" for an edit control on Windows.
Text WithLineBreaks(TextView text, TextView line_break);

}  // namespace dirloom
