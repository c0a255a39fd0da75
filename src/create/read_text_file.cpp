#include "create/read_text_file.h"

namespace dirloom {
namespace {

Text DecodeUtf16(std::string_view bytes, bool low_byte_first) {
  Text text(bytes.size() / 2, u'\0');
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char first = data[2 * i];
    const unsigned char second = data[2 * i + 1];
    text[i] = low_byte_first ? static_cast<char16_t>(first | (second << 8))
                             : static_cast<char16_t>((first << 8) | second);
  }
  return text;
}

bool HasNonAscii(std::string_view bytes) {
  // No early exit: a plain OR over every byte is a loop the compiler can vectorize.
  unsigned char any = 0;
  for (const char c : bytes) any |= static_cast<unsigned char>(c);
  return any >= 0x80;
}

// The text of `bytes`, and in `stray` where the first byte that is not UTF-8 is when the
// bytes were read in the 8-bit code page for it (npos otherwise): one look at the bytes
// decides both.
Text Decode(std::string_view bytes, size_t* stray) {
  *stray = std::string_view::npos;
  if (bytes.empty()) return Text();
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first == 0xFE && bytes.size() >= 2 && static_cast<unsigned char>(bytes[1]) == 0xFF) {
    return DecodeUtf16(bytes, /*low_byte_first=*/false);
  }
  if (first == 0xFF || first == 0xFE) return DecodeUtf16(bytes, /*low_byte_first=*/true);
  // Plain ASCII reads the same in every ANSI code page as in UTF-8, whose decoder widens it
  // in vector code. Text with a UTF-8 mark is UTF-8 when valid, as is any valid UTF-8.
  if (!HasNonAscii(bytes)) return FromUtf8(bytes);
  *stray = FirstInvalidUtf8(bytes);
  return *stray == std::string_view::npos ? FromUtf8(bytes) : DecodeAnsi(bytes);
}

}  // namespace

Text DecodeListBytes(std::string_view bytes) {
  size_t stray;
  return Decode(bytes, &stray);
}

ListFileText DecodeListFile(std::string_view bytes) {
  ListFileText file;
  if (bytes.empty()) {
    file.text = kEmptyFileText;
    file.empty = true;
    return file;
  }
  size_t stray;
  file.text = Decode(bytes, &stray);
  const auto first = static_cast<unsigned char>(bytes[0]);
  file.utf16 = first == 0xFE || first == 0xFF;
  if (stray == std::string_view::npos) return file;
  // Counted as the run splits lines: a line feed, or a carriage return not before one.
  file.not_utf8_line = 1;
  for (size_t i = 0; i < stray; ++i) {
    file.not_utf8_line += bytes[i] == '\n' || (bytes[i] == '\r' && bytes[i + 1] != '\n');
  }
  return file;
}

ListFileText ReadListFile(FileSystem& fs, const Text& path) {
  const auto stat = fs.Stat(path);
  if (!stat) return {};
  // A folder has no bytes of its own to read, as on Windows, where its length is 0.
  if (stat->size <= 0 || (stat->attributes & kAttrDirectory)) return DecodeListFile({});
  // Emptied since it was measured: still a file of no bytes.
  return DecodeListFile(fs.ReadBytes(path));
}

Text ReadTextFile(FileSystem& fs, const Text& path) { return ReadListFile(fs, path).text; }

}  // namespace dirloom
