#pragma once

#include "platform/text.h"

namespace dirloom {

// One line of an outline below its root, taken apart: how far it is indented and the
// folder name it holds. Indentation is tabs, or columns of spaces, no-break spaces and tree
// drawings (the "├── ", "└── ", "│   " of tree diagrams, their ASCII forms "|-- ",
// "`-- ", "|   ", and the "+---", "\---" of Windows' tree); a Markdown bullet ("- ", "* ",
// "+ ") may follow it.
struct OutlineLine {
  size_t tabs = 0;
  size_t columns = 0;
  TextView name;  // without trailing spaces and tabs; empty on a line that names nothing
};

OutlineLine ReadOutlineLine(TextView line);

// Whether an outline below its root names `name` as a full path (a drive, a rooted path)
// rather than one folder.
bool IsFullPathName(TextView name);

// Whether a line of an outline holding `name` alone, unindented, names a folder of exactly
// that name: a name that begins with blanks, a bullet or a drawing, ends with blanks, or
// looks like a full path is read otherwise.
bool OutlineCarriesName(TextView name);

}  // namespace dirloom
