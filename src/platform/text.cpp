#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#endif

namespace dirloom {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Length of the well-formed UTF-8 sequence at bytes[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view bytes, size_t i, char32_t* code_point) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    *code_point = lead;
    return 1;
  }
  size_t length;
  char32_t value;
  char32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *code_point = value;
  return length;
}

void AppendCodePoint(Text& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 controls, as Windows does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The whole code page as one table, so decoding is one lookup per byte without branches.
constexpr std::array<char16_t, 256> MakeCp1252() {
  std::array<char16_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[byte] = (byte >= 0x80 && byte <= 0x9F) ? kCp1252High[byte - 0x80] : byte;
  }
  return table;
}
constexpr std::array<char16_t, 256> kCp1252 = MakeCp1252();

// One byte per unit of text known to be ASCII. A loop of its own over plain pointers, so
// that the compiler vectorizes it (checking that the two do not overlap).
void NarrowAscii(const char16_t* units, size_t count, char* bytes) {
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(units[i] & 0x7F);
}

// One unit per byte of ASCII text; the counterpart of NarrowAscii.
void WidenAscii(const char* bytes, size_t count, char16_t* units) {
  for (size_t i = 0; i < count; ++i) units[i] = static_cast<unsigned char>(bytes[i]) & 0x7F;
}

}  // namespace

Text FromUtf8(std::string_view utf8) {
  Text out;
  FromUtf8(utf8, &out);
  return out;
}

void FromUtf8(std::string_view utf8, Text* out_text) {
  Text& out = *out_text;
  // Names and paths are mostly ASCII, which widens one byte to one unit in loops that the
  // compiler vectorizes.
  unsigned char any = 0;
  for (const char c : utf8) any |= static_cast<unsigned char>(c);
  if (any < 0x80) {
    out.resize(utf8.size());
    WidenAscii(utf8.data(), utf8.size(), out.data());
    return;
  }
  out.clear();
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {  // fast path for ASCII
      out.push_back(byte);
      ++i;
      continue;
    }
    char32_t cp;
    const size_t length = Utf8SequenceLength(utf8, i, &cp);
    if (length == 0) {
      out.push_back(kReplacement);
      ++i;
    } else {
      AppendCodePoint(out, cp);
      i += length;
    }
  }
}

std::string ToUtf8(TextView text) {
  std::string out;
  ToUtf8(text, &out);
  return out;
}

void ToUtf8(TextView text, std::string* out_bytes) {
  std::string& out = *out_bytes;
  // Paths are mostly ASCII, which goes across one unit to one byte. Both loops run without
  // an early exit, so the compiler can vectorize them.
  char16_t any = 0;
  for (const char16_t c : text) any |= c;
  if (any < 0x80) {
    out.resize(text.size());
    NarrowAscii(text.data(), text.size(), out.data());
    return;
  }
  out.clear();
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool HasNul(TextView text) {
  // An OR of all-bits masks, with no early exit: a loop the compiler can vectorize.
  uint16_t nul = 0;
  for (const char16_t c : text) nul |= static_cast<uint16_t>(-static_cast<int>(c == 0));
  return nul != 0;
}

size_t FindLoneSurrogate(TextView text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      ++i;  // a pair is one character
    } else if (IsHighSurrogate(text[i]) || IsLowSurrogate(text[i])) {
      return i;
    }
  }
  return TextView::npos;
}

Text Escaped(TextView text) {
  constexpr char16_t kHex[] = u"0123456789abcdef";
  Text escaped;
  escaped.reserve(text.size());
  for (const char16_t c : text) {
    if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
      escaped.push_back(c);
      continue;
    }
    escaped.append(u"\\x").push_back(kHex[(c >> 4) & 0xF]);
    escaped.push_back(kHex[c & 0xF]);
  }
  return escaped;
}

size_t FirstInvalidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    const size_t length = Utf8SequenceLength(bytes, i, &cp);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

bool IsValidUtf8(std::string_view bytes) {
  return FirstInvalidUtf8(bytes) == std::string_view::npos;
}

Text DecodeWindows1252(std::string_view bytes) {
  Text out(bytes.size(), u'\0');
  for (size_t i = 0; i < bytes.size(); ++i) out[i] = kCp1252[static_cast<unsigned char>(bytes[i])];
  return out;
}

Text DecodeAnsi(std::string_view bytes) {
#ifdef _WIN32
  if (bytes.empty()) return Text();
  // MultiByteToWideChar takes an int length; decode in slices for very large files.
  Text out;
  constexpr size_t kSlice = 1 << 26;
  for (size_t start = 0; start < bytes.size(); start += kSlice) {
    const int length = static_cast<int>(std::min(kSlice, bytes.size() - start));
    const int needed = MultiByteToWideChar(CP_ACP, 0, bytes.data() + start, length, nullptr, 0);
    const size_t old_size = out.size();
    out.resize(old_size + needed);
    MultiByteToWideChar(CP_ACP, 0, bytes.data() + start, length,
                        reinterpret_cast<wchar_t*>(out.data() + old_size), needed);
  }
  return out;
#else
  return DecodeWindows1252(bytes);
#endif
}

Text ToText(long long number) {
  const std::string digits = std::to_string(number);
  return Text(digits.begin(), digits.end());
}

Text WithLineBreaks(TextView text, TextView line_break) {
  Text lines;
  lines.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines.append(line_break);
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      lines.push_back(text[i]);
    }
  }
  return lines;
}

}  // namespace dirloom
