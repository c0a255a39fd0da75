#pragma once

#include <string_view>

#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

inline constexpr char16_t kEmptyFileText[] = u"empty file";

// The text of a folder-list file's bytes. FF FE and a lone leading FF or FE: UTF-16 low
// byte first; FE FF: UTF-16 high byte first; valid UTF-8 that holds a non-ASCII byte or
// starts with its byte-order mark: UTF-8; anything else: the ANSI code page. A byte-order
// mark stays in the text. A final odd byte of UTF-16 is dropped.
Text DecodeListBytes(std::string_view bytes);

// A folder-list file as the creation run reads it.
struct ListFileText {
  Text text;                 // as ReadTextFile gives it
  bool empty = false;        // the file has no bytes: `text` is "empty file"
  bool utf16 = false;        // the file is UTF-16
  size_t not_utf8_line = 0;  // from 1: the first line whose bytes are not UTF-8, when the
                             // file holds such bytes and so was read in the 8-bit code page
};

// The file's bytes as DecodeListBytes reads them, with what the run tells of them.
ListFileText DecodeListFile(std::string_view bytes);

// The whole content of a folder-list file: "" when no file or folder of that path exists,
// "empty file" when it has no bytes. Raises Failure when it exists but cannot be read.
ListFileText ReadListFile(FileSystem& fs, const Text& path);
// Its text alone, as the preview shows it.
Text ReadTextFile(FileSystem& fs, const Text& path);

}  // namespace dirloom
