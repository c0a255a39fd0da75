#pragma once

#include <string>

#include "platform/text.h"

namespace dirloom {

// One line of an outline below its root, taken apart: how far it is indented and the
// folder name it holds. Indentation is tabs, or columns of spaces, no-break spaces and tree
// drawings (the "├── ", "└── ", "│   " of tree diagrams, their ASCII forms "|-- ",
// "`-- ", "|   ", and the "+---", "\---" of Windows' tree).
//
// A line drawn as a tree draws it holds a name as the tree program printed it: a link is
// "name -> target" and names the folder "name". Any other line is read as notes are
// written in Markdown: a heading ("# ", "## ", ...) or a bullet ("- ", "* ", "+ ") may
// start it, a task box ("[ ] ", "[x] ") may follow the bullet, and the text of a heading,
// a bullet or a numbered item ("1. Intake", whose number stays) keeps its words without
// emphasis and links ("**Reports**", "[Q1](q1.md)" are "Reports", "Q1").
struct OutlineLine {
  size_t tabs = 0;
  size_t columns = 0;
  bool drawn = false;  // a tree's branch leads to the name
  size_t heading = 0;  // a Markdown heading's level, from 1 for "#"; 0 on other lines
  Text name;           // without spaces around it; empty on a line that names nothing
  std::string fault;   // why the line names no folder that can be made, when it is wrong
};

OutlineLine ReadOutlineLine(TextView line);

// Where a name that must be one folder's comes from, as its faults say.
enum class NameSource { kOutlineLine, kTableCell };

// Why `name` from an outline's line or a table's cell names no one folder below its parent:
// it is a full path or holds a separator, or it is "." or "..". Empty when it is one
// folder's name.
std::string OutlineNameFault(TextView name, NameSource source = NameSource::kOutlineLine);

// Whether a line of an outline holding `name` alone, unindented, names a folder of exactly
// that name: a name that begins with blanks, a bullet, a heading's marks or a drawing, ends
// with blanks, holds Markdown's marks or looks like a path is read otherwise.
bool OutlineCarriesName(TextView name);

// Whether `line` is the report the tree program closes its listing with: "12 directories",
// "1 directory, 3 files".
bool IsTreeReport(TextView line);

}  // namespace dirloom
