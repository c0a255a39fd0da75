#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace dirloom {

// A list written as a table, as spreadsheets save one (see table_reader.h): each row is a
// path below the root, each cell one folder, left to right.
struct TableShape {
  Text root;                    // a full path, as a list's first line is
  char16_t separator = 0;       // of the cells: ',' ';' or '\t'; 0 to find it from the file
  bool header = false;          // the first row names the columns, no folders
  std::vector<size_t> columns;  // the columns taken, from 1, in this order; empty: all
};

// How a list file is written, beyond one path a line.
struct ListShape {
  bool expand = false;   // lines may hold brace patterns (see brace_pattern.h)
  bool outline = false;  // an outline: the root first, then one folder name a line, indented
  std::optional<TableShape> table;

  bool plain() const { return !expand && !outline && !table; }
};

// Most folders one list may stand for.
inline constexpr uint64_t kMaxListFolders = 1'000'000;

struct ShapedList {
  Text text;                  // the list written one path a line
  size_t error_line = 0;      // the line, from 1, of the list's first fault; 0 when it has none
  std::string error;          // that fault
  bool error_placed = false;  // the fault names its own place (a table's row and column)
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
//
// A table gives its root, then a path a row. Its rows are read as spreadsheets write them:
// a cell left empty at the start of a row repeats the folder of the row above, an empty
// cell after a full one ends the row's path, and a row with no folder in it names none.
// Its faults name the row and the column. `utf16` says the file was UTF-16, which makes a
// tab the likely separator.
ShapedList ShapeList(Text text, const ListShape& shape, uint64_t limit = kMaxListFolders,
                     bool utf16 = false);

}  // namespace dirloom
