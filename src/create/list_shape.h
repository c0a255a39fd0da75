#pragma once

#include <cstdint>
#include <string>

#include "platform/text.h"

namespace dirloom {

// How a list file is written, beyond one path a line.
struct ListShape {
  bool expand = false;   // lines may hold brace patterns (see brace_pattern.h)
  bool outline = false;  // an outline: the root first, then one folder name a line, indented

  bool plain() const { return !expand && !outline; }
};

// Most folders one list may stand for.
inline constexpr uint64_t kMaxListFolders = 1'000'000;

struct ShapedList {
  Text text;              // the list written one path a line
  size_t error_line = 0;  // the line, from 1, of the list's first fault; 0 when it has none
  std::string error;      // that fault
  // Set when the list is no folder list at all: its root, `first_line`, is no full path.
  bool not_a_list = false;
  Text first_line;
};

// The list `text` (as ReadTextFile gives it) written one path a line, as the reading pass
// takes it, so that every rule of the plain list holds for it too (the first-line check,
// blank lines, the cleaning). Line ends are read as that pass reads them. The whole list is
// checked before any of it is written out: a list with a fault, or one that would stand for
// more than `limit` folders, gives no text but the line and the fault. An outline whose
// root does not pass a list's first-line check gives no text either: it is no folder list.
ShapedList ShapeList(Text text, ListShape shape, uint64_t limit = kMaxListFolders);

}  // namespace dirloom
