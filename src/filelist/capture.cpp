/*
 * Turns a folder tree on disk into the lines of a folder list. MakeListRoot checks the root path
 * the list will name and fixes its form and separator. CaptureTree walks the tree through
 * CollectSubfolders, leaving out folders whose names no list could carry, and rewrites each path
 * under the root's text. OutlineOfCapture and TableOfCapture rebuild the tree from those
 * level-ordered paths, and EncodeList and EncodeTable write the bytes.
 */
#include "filelist/capture.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "create/list_path.h"
#include "create/outline_line.h"
#include "create/reading_pass.h"
#include "filelist/add_folder.h"
#include "platform/file_queries.h"
#include "platform/name_rules.h"
#include "platform/native_path.h"
#include "platform/pattern.h"

namespace dirloom {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// Folds case one UTF-16 unit at a time; names that are equal after folding collide as keys in
// CaptureTree's sibling map.
Text Folded(TextView name) {
  Text folded(name);
  for (char16_t& c : folded) c = FoldCase(c);
  return folded;
}

// Why a table's cell cannot carry `name` as it is; empty when it can.
std::string CellProblem(TextView name) {
  // Reads the first unit, so `name` must not be empty; the first check that fits gives the answer.
  if (name[0] == u' ') return "begins with a space, which a table trims from its cells";
  if (name[0] == u'=') return "begins with \"=\", which a table's cell holds for a formula";
  if (!OutlineNameFault(name, NameSource::kTableCell).empty()) {
    return "looks like a drive, which a table's cell cannot name";
  }
  return {};
}

// Each of the captured `paths` with its depth below the root, depth first, and whether it
// holds no folder. The paths come level by level, each folder after its parent.
void VisitDepthFirst(const std::vector<Text>& paths, const ListRoot& root,
                     const std::function<void(TextView name, size_t depth, bool leaf)>& visit) {
  // Where the first name below the root starts. For root "C:\copy" (7 units) it is 8; for the
  // drive root "C:\" it is 3, as that text already ends with a separator.
  const size_t below = root.text.size() + (IsSeparator(root.text.back()) ? 0 : 1);
  std::unordered_map<TextView, size_t> index_of;
  std::vector<std::vector<size_t>> children(paths.size());
  for (size_t i = 1; i < paths.size(); ++i) {
    const TextView path(paths[i]);
    const size_t last = path.find_last_of(u"\\/");
    // A last separator before `below` makes the path a direct child of the root, index 0;
    // otherwise the parent, captured a level earlier, is found by its text, as "C:\copy\a" for
    // "C:\copy\a\b".
    const auto parent = last < below ? index_of.end() : index_of.find(path.substr(0, last));
    children[parent == index_of.end() ? 0 : parent->second].push_back(i);
    index_of.emplace(path, i);
  }
  std::vector<std::pair<size_t, size_t>> stack;  // a folder and the next of its children
  stack.emplace_back(0, 0);
  while (!stack.empty()) {
    auto& [folder, next] = stack.back();
    if (next == children[folder].size()) {
      stack.pop_back();
      continue;
    }
    const size_t child = children[folder][next++];
    const TextView path(paths[child]);
    visit(path.substr(path.find_last_of(u"\\/") + 1), stack.size(), children[child].empty());
    stack.emplace_back(child, 0);
  }
}

}  // namespace

// The first failing check is reported. Lone surrogates are looked for over the whole name; then
// line ends, removed characters and the backslash, character by character; then a trailing space;
// last the Windows rules, for a Windows-form root.
std::string NameProblem(TextView name, PathForm form) {
  if (FindLoneSurrogate(name) != TextView::npos) {
    return "holds half of a UTF-16 surrogate pair, which no list file can hold";
  }
  for (const char16_t c : name) {
    if (c == u'\n') return "holds a line feed, which would end its line in the list";
    if (c == u'\r') return "holds a carriage return, which would end its line in the list";
    if (IsRemovedCharacter(c)) {
      return "holds the character " + std::string(1, static_cast<char>(c)) +
             ", which the creation run removes from paths";
    }
    if (c == u'\\') {
      return "holds the character \\, which a list reads as a separator between folders";
    }
  }
  if (!name.empty() && name.back() == u' ') {
    return "ends with a space, which the creation run trims from paths";
  }
  return form == PathForm::kWindows ? WindowsNameProblem(name) : std::string();
}

ListRoot MakeListRoot(TextView root) {
  ListRoot result;
  const bool windows = HasDriveLetter(root);
  const bool other_drive = root.size() >= 2 && root[1] == u':' && !windows;
  // Refused: text that fails FirstLinePasses (empty text fails there, before root[0] is read), a
  // leading byte-order mark that FirstLinePasses would look past, a colon after something that is
  // no drive letter, and a drive without a separator, such as "C:copy".
  if (!FirstLinePasses(root) || root[0] == kByteOrderMark || other_drive ||
      (windows && root.size() > 2 && !IsSeparator(root[2]))) {
#ifdef _WIN32
    result.problem = "it is not a full path with a drive letter, such as C:\\copy";
#else
    result.problem =
        "it is not a full path: give one with a drive letter (C:\\copy) or one that starts "
        "with /";
#endif
    return result;
  }
  result.form = windows ? PathForm::kWindows : PathForm::kPosix;
  // "/" separates in both forms; "\" only in Windows paths, as elsewhere it is a name's.
  const char16_t separator = windows ? u'\\' : u'/';
  const auto separates = [&](char16_t c) { return c == u'/' || c == separator; };
  result.text = windows ? Text(root.substr(0, 2)) : Text();
  size_t start = windows ? 2 : 0;
  // Rebuilds the text name by name, so runs of separators and a closing one vanish: "C:/copy//x/"
  // becomes "C:\copy\x".
  while (start < root.size()) {
    size_t end = start;
    while (end < root.size() && !separates(root[end])) ++end;
    const TextView name = root.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    const std::string quoted = "the name \"" + ToUtf8(name) + "\" ";
    if (name == u"." || name == u"..") {
      result.problem = quoted + "stands for another folder; name the folder itself";
    } else if (const std::string problem = NameProblem(name, result.form); !problem.empty()) {
      result.problem = quoted + problem;
    }
    if (!result.problem.empty()) return result;
    result.text.append(1, separator).append(name);
  }
  // A bare drive keeps its separator: "C:" and "C:\" both give "C:\". A POSIX "/" gives no text at
  // all and is refused below.
  if (windows && result.text.size() == 2) result.text.push_back(separator);
  if (result.text.empty()) {
    result.problem = "it is the root of the system, which a list cannot name";
  }
  return result;
}

CapturedList CaptureTree(FileSystem& fs, Ui& ui, const Text& folder, const ListRoot& root,
                         bool hidden, ListLayout layout) {
  CapturedList result;
  const Text start =
      !folder.empty() && IsSeparator(folder.back()) ? folder : folder + kNativeSeparator;
  // The names already taken in the folder being listed, by their folded form: Windows takes
  // names that differ only in letter case for one folder. A folder's listing is never
  // interrupted by another's, so one folder's names come together.
  Text siblings_of;
  std::unordered_map<Text, Text> siblings;
  SubfolderRule rule;
  if (hidden) rule.mask |= kListHidden | kListSystem;
  // Asked by ListSubfolders for each folder it meets. A refused folder is recorded in left_out,
  // and nothing below it is listed.
  rule.enter = [&](const Text& parent, const Text& name) {
    std::string problem = NameProblem(name, root.form);
    if (problem.empty() && layout == ListLayout::kOutline && !OutlineCarriesName(name)) {
      problem =
          "begins or ends with what an outline reads as indentation, a bullet, a tree drawing "
          "or a drive";
    }
    if (problem.empty() && layout == ListLayout::kTable) problem = CellProblem(name);
    if (problem.empty() && name.find(kReplacementCharacter) != Text::npos) {
      // A name in another encoding than UTF-8 comes back with U+FFFD in it, and that text
      // names no folder at all.
      if (!IsFolder(fs, parent + name)) {
        problem = "is not valid UTF-8, so no list can name it";
      }
    }
    if (problem.empty() && root.form == PathForm::kWindows) {
      // Relies on ListSubfolders asking about all of one folder's entries in a row; the map is
      // cleared when the parent changes.
      if (parent != siblings_of) {
        siblings_of = parent;
        siblings.clear();
      }
      // The first name of a case-equal group met in the listing is kept and each later one is left
      // out. Only names with no other problem take a slot.
      const auto [taken, fresh] = siblings.emplace(Folded(name), name);
      if (!fresh) {
        problem = "differs only in letter case from \"" + ToUtf8(taken->second) +
                  "\" beside it, which Windows takes for the same folder";
      }
    }
    if (!problem.empty()) result.left_out.push_back({parent + name, "the name " + problem});
    return problem.empty();
  };
  std::vector<Text> folders{start};
  std::vector<UnlistedFolder> unlisted;
  CollectSubfolders(
      fs, [&] { ui.ProcessEvents(); }, folders, true, unlisted, rule);
  for (UnlistedFolder& entry : unlisted) {
    if (entry.folder.size() > 1) entry.folder.pop_back();  // the closing separator
    result.left_out.push_back({std::move(entry.folder), ToUtf8(entry.reason), true});
  }

  const char16_t separator = root.form == PathForm::kWindows ? u'\\' : u'/';
  const bool joined = IsSeparator(root.text.back());  // a drive's root: "C:\"
  result.paths.reserve(folders.size());
  result.paths.push_back(root.text);
  for (size_t i = 1; i < folders.size(); ++i) {
    // The part of a found folder below `start`, without its closing separator. With start
    // "D:\src\" and found "D:\src\a\b\", it is "a\b", which under root "C:\copy" becomes
    // "C:\copy\a\b".
    const TextView below(folders[i].data() + start.size(), folders[i].size() - start.size() - 1);
    Text& path = result.paths.emplace_back(root.text);
    if (!joined) path.push_back(separator);
    for (const char16_t c : below) path.push_back(c == kNativeSeparator ? separator : c);
  }
  return result;
}

std::vector<Text> OutlineOfCapture(const std::vector<Text>& paths, const ListRoot& root) {
  std::vector<Text> lines{root.text};
  VisitDepthFirst(paths, root, [&](TextView name, size_t depth, bool) {
    lines.push_back(Text(2 * depth, u' ').append(name));
  });
  return lines;
}

std::vector<std::vector<Text>> TableOfCapture(const std::vector<Text>& paths,
                                              const ListRoot& root) {
  std::vector<std::vector<Text>> rows;
  std::vector<Text> names;
  size_t width = 0;
  VisitDepthFirst(paths, root, [&](TextView name, size_t depth, bool leaf) {
    // `names` runs from the root's child down to this folder, and cutting it to depth - 1 drops a
    // sibling branch's deeper names. Only folders with no subfolder give a row: a, a\b, a\c, d
    // give [a, b], [a, c], [d, ""] once padded.
    names.resize(depth - 1);
    names.emplace_back(name);
    if (!leaf) return;
    rows.push_back(names);
    width = std::max(width, names.size());
  });
  for (std::vector<Text>& row : rows) row.resize(width);
  return rows;
}

std::string EncodeTable(const std::vector<std::vector<Text>>& rows, char16_t separator,
                        bool utf16) {
  std::vector<Text> lines;
  lines.reserve(rows.size());
  for (const std::vector<Text>& row : rows) {
    Text& line = lines.emplace_back();
    for (size_t k = 0; k < row.size(); ++k) {
      if (k > 0) line.push_back(separator);
      // Quoted when it holds any separator a reader might take, so that none is guessed
      // from a name.
      if (row[k].find_first_of(u",;\t\"\r\n") == Text::npos) {
        line.append(row[k]);
        continue;
      }
      // Quoted, with each inner quote doubled: the name a"b;c is written "a""b;c".
      line.push_back(u'"');
      for (const char16_t c : row[k]) {
        if (c == u'"') line.push_back(u'"');
        line.push_back(c);
      }
      line.push_back(u'"');
    }
  }
  std::string bytes = EncodeList(lines, PathForm::kWindows, utf16);
  // EncodeList already starts UTF-16 with FF FE; UTF-8 gets its mark here, and DecodeListBytes
  // takes bytes that start with it as UTF-8.
  return utf16 ? bytes : "\xEF\xBB\xBF" + bytes;
}

std::string EncodeList(const std::vector<Text>& paths, PathForm form, bool utf16) {
  const TextView line_end = form == PathForm::kWindows ? u"\r\n" : u"\n";
  std::string bytes;
  if (utf16) {
    // FF FE, then each unit low byte first; every path, the last included, is followed by its line
    // end.
    bytes = "\xFF\xFE";
    const auto put = [&bytes](TextView text) {
      for (const char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
      }
    };
    for (const Text& path : paths) {
      put(path);
      put(line_end);
    }
    return bytes;
  }
  std::string line;
  for (const Text& path : paths) {
    ToUtf8(path, &line);
    bytes.append(line).append(ToUtf8(line_end));
  }
  return bytes;
}

}  // namespace dirloom
