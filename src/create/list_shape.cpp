#include "create/list_shape.h"

#include <algorithm>
#include <vector>

#include "create/brace_pattern.h"
#include "create/list_path.h"
#include "create/outline_line.h"
#include "create/reading_pass.h"

namespace dirloom {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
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

ShapedList Fault(size_t line, std::string error) { return {Text(), line, std::move(error)}; }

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
    if (*level > previous_ + 1) {
      return Wrong("it is indented more than one level below the line above", fault);
    }
    previous_ = *level;
    return true;
  }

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
  size_t previous_ = 0;
};

// A line of an outline that names folders; the root is the first.
struct Node {
  TextView name;
  BraceCount count;  // the paths it stands for, once for every path of its parent
  size_t first_child = kNoNode;
  size_t last_child = kNoNode;
  size_t next_sibling = kNoNode;
};

ShapedList ShapeExpanded(const std::vector<TextView>& lines, uint64_t limit) {
  ShapedList result;
  FolderCount count(limit, kMaxListUnits);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find_first_not_of(u' ') == TextView::npos) continue;  // names no folder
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

// `as_written` is set when the list is to go to the reading pass as it is.
ShapedList ShapeOutline(const std::vector<TextView>& lines, bool expand, uint64_t limit,
                        bool* as_written) {
  ShapedList result;
  FolderCount count(expand ? limit : kBraceCountCap, kMaxListUnits);
  std::vector<Node> nodes(1);
  std::string error;
  nodes[0].name = lines[0];
  nodes[0].count = expand ? CountBraceExpansions(lines[0], &error) : BraceCount{1, lines[0].size()};
  if (!error.empty()) return Fault(1, error);
  if (!count.Add(nodes[0].count, 1, &result)) return result;
  // A root that is no full path is refused as the first line of any list is.
  if (!FirstLinePasses(expand ? TextView(ExpandBraces(lines[0])[0]) : lines[0])) {
    *as_written = true;
    return {};
  }
  Levels levels;
  std::vector<size_t> open;  // the last node of each level above
  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t line = i + 1;
    const OutlineLine read = ReadOutlineLine(lines[i]);
    if (read.name.empty()) continue;
    size_t level = 0;
    if (!levels.Next(read, line, &level, &error)) return Fault(line, error);
    if (IsFullPathName(read.name)) {
      std::string why = "\"";
      why.append(ToUtf8(read.name)).append("\" is a full path, but below its first line an ");
      return Fault(line, why.append("outline names one folder a line"));
    }
    const BraceCount own =
        expand ? CountBraceExpansions(read.name, &error) : BraceCount{1, read.name.size()};
    if (!error.empty()) return Fault(line, error);
    open.resize(level);
    const size_t parent = level == 0 ? 0 : open.back();
    Node& node = nodes.emplace_back();
    node.name = read.name;
    // Each path of the parent, a separator and each name of this line.
    const BraceCount paths = nodes[parent].count;
    node.count = {MultiplyCounts(paths.texts, own.texts),
                  AddCounts(MultiplyCounts(paths.units, own.texts),
                            MultiplyCounts(paths.texts, AddCounts(own.units, own.texts)))};
    if (!count.Add(node.count, line, &result)) return result;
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

}  // namespace

ShapedList ShapeList(Text text, ListShape shape, uint64_t limit) {
  if (shape.plain() || text.empty()) return {std::move(text), 0, {}};
  // Read as the reading pass reads a list: a leading byte-order mark is no part of the
  // first line, carriage returns go, line feeds end lines.
  const bool mark = text[0] == kByteOrderMark;
  Text lines_text(TextView(text).substr(mark ? 1 : 0));
  lines_text.erase(std::remove(lines_text.begin(), lines_text.end(), u'\r'), lines_text.end());
  std::vector<TextView> lines;
  for (size_t start = 0;;) {
    const size_t end = lines_text.find(u'\n', start);
    lines.push_back(TextView(lines_text).substr(start, end - start));
    if (end == Text::npos) break;
    start = end + 1;
  }
  bool as_written = false;
  ShapedList result = shape.outline ? ShapeOutline(lines, shape.expand, limit, &as_written)
                                    : ShapeExpanded(lines, limit);
  if (as_written) return {std::move(text), 0, {}};
  if (mark && result.error.empty()) result.text.insert(0, 1, kByteOrderMark);
  return result;
}

}  // namespace dirloom
