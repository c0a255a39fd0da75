#include "create/list_shape.h"

#include <algorithm>
#include <vector>

#include "create/brace_pattern.h"
#include "create/closing_message.h"
#include "create/list_path.h"
#include "create/outline_line.h"
#include "create/reading_pass.h"
#include "create/table_reader.h"
#include "platform/name_rules.h"

namespace dirloom {
namespace {

constexpr size_t kNoNode = static_cast<size_t>(-1);
// The longest list that is written out: 512 MB of paths. A few characters of patterns, or
// a deep outline of long names, can stand for more than any memory holds.
constexpr uint64_t kMaxListUnits = uint64_t{1} << 28;

// 1234567 as "1,234,567".
std::string Grouped(uint64_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

ShapedList Fault(size_t line, std::string error) {
  ShapedList fault;
  fault.error_line = line;
  fault.error = std::move(error);
  return fault;
}

// Adds up the folders and the length of their paths line by line, and stops the list at
// the line that takes it too far.
class FolderCount {
 public:
  FolderCount(uint64_t folder_limit, uint64_t unit_limit)
      : folder_limit_(folder_limit), unit_limit_(unit_limit) {}

  // `count` of the paths that `line` stands for, each with its line end.
  bool Add(BraceCount count, size_t line, ShapedList* fault) {
    const uint64_t units = AddCounts(count.units, count.texts);
    if (count.texts > folder_limit_ - folders_) {
      if (count.texts >= kBraceCountCap) {  // counts stop there: the number is not known
        *fault = Fault(line, "expands to more than the " + Grouped(folder_limit_) +
                                 " folders one list may make");
        return false;
      }
      *fault = Fault(line, "expands to " + Grouped(count.texts) +
                               (count.texts == 1 ? " folder, " : " folders, "));
      if (folders_ > 0) fault->error += "which with the " + Grouped(folders_) + " before it are ";
      fault->error += "more than the " + Grouped(folder_limit_) + " one list may make";
      return false;
    }
    if (units > unit_limit_ - units_) {
      *fault = Fault(line, "with it the list's paths, written out, are longer than the " +
                               Grouped(unit_limit_) + " characters one list may hold");
      return false;
    }
    folders_ += count.texts;
    units_ += units;
    return true;
  }

 private:
  uint64_t folder_limit_;
  uint64_t unit_limit_;
  uint64_t folders_ = 0;
  uint64_t units_ = 0;
};

// The levels of an outline's lines below the root, from their indentation: the first of
// them sets where level 0 is, the first indented deeper what one level is (a tab is one).
class Levels {
 public:
  // The level of `read` on `line`; false with the fault when its indentation is wrong.
  bool Next(const OutlineLine& read, size_t line, size_t* level, std::string* fault) {
    if (read.tabs > 0 && read.columns > 0)
      return Wrong("its indentation mixes tabs and spaces", fault);
    const bool tabs = read.tabs > 0;
    const size_t width = tabs ? read.tabs : read.columns;
    if (width > 0 && style_line_ == 0) {
      style_line_ = line;
      tabs_ = tabs;
    } else if (width > 0 && tabs != tabs_) {
      return Wrong(std::string("it is indented with ") + (tabs ? "tabs" : "spaces") + ", line " +
                       std::to_string(style_line_) + " with " + (tabs_ ? "tabs" : "spaces"),
                   fault);
    }
    if (first_line_ == 0) {
      first_line_ = line;
      first_width_ = width;
    }
    if (width < first_width_) {
      return Wrong("it is indented less than line " + std::to_string(first_line_) +
                       ", the first below the root",
                   fault);
    }
    const size_t deeper = width - first_width_;
    if (deeper > 0 && unit_ == 0) {
      unit_ = tabs ? 1 : deeper;
      unit_line_ = line;
    }
    if (deeper > 0 && deeper % unit_ != 0) {
      return Wrong("its indentation does not line up with the levels above (one level is " +
                       std::to_string(unit_) + " columns, as on line " +
                       std::to_string(unit_line_) + ")",
                   fault);
    }
    *level = deeper == 0 ? 0 : deeper / unit_;
    if (*level > deepest_) {
      return Wrong("it is indented more than one level below the line above", fault);
    }
    deepest_ = *level + 1;
    return true;
  }

  // The next line begins a new outline at its first level (below a heading).
  void Restart() { deepest_ = 0; }

 private:
  static bool Wrong(std::string why, std::string* fault) {
    *fault = std::move(why);
    return false;
  }

  bool tabs_ = false;
  size_t style_line_ = 0;  // the first indented line, which says tabs or spaces
  size_t first_line_ = 0;
  size_t first_width_ = 0;
  size_t unit_ = 0;
  size_t unit_line_ = 0;
  size_t deepest_ = 0;  // the deepest level the next line may have
};

// A line of an outline that names folders; the root is the first.
struct Node {
  Text name;
  Text written;      // in a tree of full paths, the path its children's lines go on from
  BraceCount count;  // the paths it stands for, once for every path of its parent
  size_t first_child = kNoNode;
  size_t last_child = kNoNode;
  size_t next_sibling = kNoNode;
};

ShapedList ShapeExpanded(const std::vector<TextView>& lines, uint64_t limit) {
  ShapedList result;
  FolderCount count(limit, kMaxListUnits);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IsBlankLine(lines[i])) continue;  // names no folder
    std::string error;
    const BraceCount folders = CountBraceExpansions(lines[i], &error);
    if (!error.empty()) return Fault(i + 1, error);
    if (!count.Add(folders, i + 1, &result)) return result;
  }
  for (const TextView line : lines) {
    if (line.find_first_of(u"{}") == TextView::npos) {
      result.text.append(line).push_back(u'\n');
      continue;
    }
    for (const Text& text : ExpandBraces(line)) result.text.append(text).push_back(u'\n');
  }
  return result;
}

// Every folder of the outline, each below its parent, depth first: all that a name of a
// line stands for comes before the line's next name.
Text WriteOutline(const std::vector<Node>& nodes, bool expand) {
  struct Frame {
    size_t node;
    size_t parent_end;  // of the parent's path in `path`
    std::vector<Text> names;
    size_t next_name = 0;
    size_t end = 0;               // of the path of the name being written
    size_t next_child = kNoNode;  // below the name being written
  };
  const auto frame_of = [&](size_t node, size_t parent_end) {
    const TextView name = nodes[node].name;
    return Frame{node, parent_end, expand ? ExpandBraces(name) : std::vector<Text>{Text(name)}};
  };
  Text text;
  Text path;
  std::vector<Frame> stack;
  stack.push_back(frame_of(0, 0));
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next_child != kNoNode) {
      const size_t child = frame.next_child;
      frame.next_child = nodes[child].next_sibling;
      path.resize(frame.end);
      stack.push_back(frame_of(child, frame.end));
      continue;
    }
    if (frame.next_name == frame.names.size()) {
      stack.pop_back();
      continue;
    }
    const Text& name = frame.names[frame.next_name++];
    path.resize(frame.parent_end);
    if (frame.node == 0) {
      // The root's line as written; its children go below it without its trailing spaces.
      text.append(name);
      path = name;
      while (!path.empty() && path.back() == u' ') path.pop_back();
    } else {
      if (!path.empty() && !IsSeparator(path.back())) path.push_back(u'\\');
      path.append(name);
      text.append(path);
    }
    text.push_back(u'\n');
    frame.end = path.size();
    frame.next_child = nodes[frame.node].first_child;
  }
  return text;
}

// The line after the last that names folders: the tree program closes its listing with a
// blank line and a count ("12 directories"), which is no folder.
size_t OutlineEnd(const std::vector<TextView>& lines) {
  size_t last = lines.size();
  while (last > 0 && IsBlankLine(lines[last - 1])) --last;
  const bool report = last >= 3 && IsTreeReport(lines[last - 1]) && IsBlankLine(lines[last - 2]);
  return report ? last - 1 : lines.size();
}

ShapedList ShapeOutline(const std::vector<TextView>& lines, bool expand, uint64_t limit) {
  ShapedList result;
  FolderCount count(expand ? limit : kBraceCountCap, kMaxListUnits);
  std::vector<Node> nodes(1);
  std::string error;
  const OutlineLine root_read = ReadOutlineLine(lines[0]);
  if (!root_read.fault.empty()) return Fault(1, root_read.fault);
  nodes[0].name = Text(lines[0]);
  nodes[0].count = expand ? CountBraceExpansions(lines[0], &error) : BraceCount{1, lines[0].size()};
  if (!error.empty()) return Fault(1, error);
  if (!count.Add(nodes[0].count, 1, &result)) return result;
  // A root that is no full path makes the file no folder list, as a plain list's first line
  // does; no root of a pattern may be anything else either.
  for (const Text& root : expand ? ExpandBraces(lines[0]) : std::vector<Text>{Text(lines[0])}) {
    if (!ListFirstLinePasses(root)) {
      result.not_a_list = true;
      result.first_line = Text(lines[0]);
      return result;
    }
  }
  Levels levels;
  std::vector<size_t> open;      // the last node of each level above
  std::vector<size_t> headings;  // the open Markdown headings' levels, outermost first
  bool form_known = false;
  bool full_paths = false;  // each line names its folder by its full path (tree -f)
  Text top;                 // then the path that the lines right below the root go on from
  const size_t end = OutlineEnd(lines);
  for (size_t i = 1; i < end; ++i) {
    const size_t line = i + 1;
    const OutlineLine read = ReadOutlineLine(lines[i]);
    if (!read.fault.empty()) return Fault(line, read.fault);
    if (read.name.empty()) continue;
    size_t level = 0;
    if (read.heading > 0) {
      // A heading goes below the nearest heading of a lower level, and what follows it below
      // it.
      while (!headings.empty() && headings.back() >= read.heading) headings.pop_back();
      level = headings.size();
      headings.push_back(read.heading);
      levels.Restart();
    } else {
      if (!levels.Next(read, line, &level, &error)) return Fault(line, error);
      level += headings.size();
    }
    Node& node = nodes.emplace_back();
    node.name = read.name;
    const size_t separator = node.name.find_last_of(u"\\/");
    if (!form_known) {
      form_known = true;
      full_paths = read.drawn && separator != Text::npos;
      if (full_paths) top = node.name.substr(0, separator);
    }
    if (full_paths) {
      const Text& above = level == 0 ? top : nodes[open[level - 1]].written;
      if (separator == Text::npos || TextView(node.name).substr(0, separator) != above) {
        return Fault(line, QuotedUtf8(node.name).append(
                               " does not go on from the path of the line it is below, as each "
                               "line of a tree of full paths (tree -f) does"));
      }
      node.written = node.name;
      node.name.erase(0, separator + 1);
    }
    const BraceCount own =
        expand ? CountBraceExpansions(node.name, &error) : BraceCount{1, node.name.size()};
    if (!error.empty()) return Fault(line, error);
    open.resize(level);
    const size_t parent = level == 0 ? 0 : open.back();
    // Each path of the parent, a separator and each name of this line.
    const BraceCount paths = nodes[parent].count;
    node.count = {MultiplyCounts(paths.texts, own.texts),
                  AddCounts(MultiplyCounts(paths.units, own.texts),
                            MultiplyCounts(paths.texts, AddCounts(own.units, own.texts)))};
    if (!count.Add(node.count, line, &result)) return result;
    // Every name the line stands for is one folder below its parent, never a way out.
    const bool pattern = expand && node.name.find(u'{') != Text::npos;
    for (const Text& name : pattern ? ExpandBraces(node.name) : std::vector<Text>{node.name}) {
      std::string fault = OutlineNameFault(name);
      if (!fault.empty()) return Fault(line, std::move(fault));
    }
    const size_t index = nodes.size() - 1;
    Node& above = nodes[parent];
    (above.first_child == kNoNode ? above.first_child : nodes[above.last_child].next_sibling) =
        index;
    above.last_child = index;
    open.push_back(index);
  }
  result.text = WriteOutline(nodes, expand);
  return result;
}

// Why the cell on `column` (from 0) of the row `reader` read last names no folder; empty
// when it names `name`.
std::string CellFault(const TableReader& reader, size_t column, TextView cell, TextView name) {
  if (reader.Broken(column)) {
    return "the cell holds a line break, which no folder name may hold";
  }
  if (cell.front() == u'=') {
    return "the cell " + QuotedUtf8(cell) +
           " is a formula: save the sheet with the values of its cells";
  }
  if (name.empty()) {
    return "the cell holds nothing but characters that are removed from paths (? < > ' \")";
  }
  return OutlineNameFault(name, NameSource::kTableCell);
}

ShapedList ShapeTable(TextView text, const TableShape& table, uint64_t limit, bool utf16) {
  ShapedList result;
  if (!ListFirstLinePasses(table.root)) {
    result.not_a_list = true;
    result.first_line = table.root;
    return result;
  }
  Text root = CleanedPath(table.root);  // as the run will clean it, its separators as written
  result.text = root + u'\n';
  if (!IsSeparator(root.back())) root.push_back(u'\\');
  TableReader reader(text,
                     table.separator != 0 ? table.separator : GuessCellSeparator(text, utf16));
  std::vector<Text> cells;
  std::vector<Text> above;  // the folders of the last row that named any
  std::vector<Text> names;
  uint64_t paths = 1;
  const auto fault = [&](size_t column, const std::string& why) {
    ShapedList faulty = Fault(reader.line(), "row " + std::to_string(reader.row()) + ", column " +
                                                 std::to_string(column) + ": " + why);
    faulty.error_placed = true;
    return faulty;
  };
  while (reader.Next(&cells)) {
    if (table.header && reader.row() == 1) continue;
    const size_t width = table.columns.empty() ? cells.size() : table.columns.size();
    // The column, from 0, of the row's k-th cell taken; the cell, trimmed.
    const auto column_of = [&](size_t k) {
      return table.columns.empty() ? k : table.columns[k] - 1;
    };
    const auto cell_of = [&](size_t k) {
      const size_t column = column_of(k);
      TextView cell = column < cells.size() ? TextView(cells[column]) : TextView();
      while (!cell.empty() && cell.front() == u' ') cell.remove_prefix(1);
      while (!cell.empty() && cell.back() == u' ') cell.remove_suffix(1);
      return cell;
    };
    size_t first = 0;  // the first cell that is not empty
    while (first < width && cell_of(first).empty()) ++first;
    if (first == width) continue;  // an empty row
    if (first > above.size()) {
      return fault(column_of(above.size()) + 1,
                   "the cell is empty, and there is no folder above it for it to repeat");
    }
    names.assign(above.begin(), above.begin() + static_cast<std::ptrdiff_t>(first));
    for (size_t k = first; k < width; ++k) {
      const TextView cell = cell_of(k);
      if (cell.empty()) break;  // the path ends here
      Text name = CleanedPath(cell);
      const std::string why = CellFault(reader, column_of(k), cell, name);
      if (!why.empty()) return fault(column_of(k) + 1, why);
      names.push_back(std::move(name));
    }
    if (++paths > limit) {
      return fault(column_of(first) + 1, "with it the table names more than the " + Grouped(limit) +
                                             " folders one list may make");
    }
    result.text.append(root);
    for (size_t k = 0; k < names.size(); ++k) {
      if (k > 0) result.text.push_back(u'\\');
      result.text.append(names[k]);
    }
    result.text.push_back(u'\n');
    if (result.text.size() > kMaxListUnits) {
      return fault(column_of(first) + 1,
                   "with it the list's paths, written out, are longer than the " +
                       Grouped(kMaxListUnits) + " characters one list may hold");
    }
    above.swap(names);
  }
  if (!reader.fault().empty()) return fault(reader.fault_column(), reader.fault());
  return result;
}

}  // namespace

ShapedList ShapeList(Text text, const ListShape& shape, uint64_t limit, bool utf16) {
  if (shape.plain() || text.empty()) {
    ShapedList as_is;
    as_is.text = std::move(text);
    return as_is;
  }
  // Read as the reading pass reads a list: a leading byte-order mark is no part of the
  // first line.
  const bool mark = text[0] == kByteOrderMark;
  if (shape.table)
    return ShapeTable(TextView(text).substr(mark ? 1 : 0), *shape.table, limit, utf16);
  const std::vector<TextView> lines = SplitListLines(TextView(text).substr(mark ? 1 : 0));
  ShapedList result =
      shape.outline ? ShapeOutline(lines, shape.expand, limit) : ShapeExpanded(lines, limit);
  if (mark && result.error.empty() && !result.not_a_list) {
    result.text.insert(0, 1, kByteOrderMark);
  }
  return result;
}

}  // namespace dirloom
