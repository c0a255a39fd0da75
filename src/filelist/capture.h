#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// The two kinds of full path a folder list can hold.
enum class PathForm {
  kWindows,  // C:\a\b: "\" between names; such lists have CR LF line ends
  kPosix,    // /a/b: "/" between names; LF line ends
};

// Why the creation run, given a list of `form` paths, could not make a folder of this name
// as it is, worded to follow "the name " (such as "ends with a space, which ..."); empty
// when it can.
std::string NameProblem(TextView name, PathForm form);

// The path that stands for a captured tree's own folder in its list.
struct ListRoot {
  Text text;  // "/" as "\" in a Windows path; no closing separator but at a drive's root
  PathForm form = PathForm::kPosix;
  std::string problem;  // why the text cannot begin a list; empty when it can
};

// `root` as a list's first path: a drive path (C:\a) or, where the creation run takes them,
// a POSIX full path (/a).
ListRoot MakeListRoot(TextView root);

// A folder of the tree that the list does not name, or whose contents it does not name.
struct LeftOut {
  Text folder;  // native path
  std::string reason;
  bool contents_only = false;  // the folder is named; what it holds could not be listed
};

struct CapturedList {
  std::vector<Text> paths;  // the tree's own folder first, then level by level
  std::vector<LeftOut> left_out;
};

// How a captured list is written.
enum class ListLayout {
  kPaths,    // a full path a line
  kOutline,  // OutlineOfCapture
  kTable,    // TableOfCapture
};

// The folder list of the tree `folder` (a full native path), with `root` in place of the
// folder's own path: the folder and every folder below it, level by level, as the scans
// gather them (links and, unless `hidden`, hidden and system folders not entered). A folder
// whose name the list cannot carry (or, in an outline, a line of an outline; in a table, a
// cell) is left out with everything in it.
CapturedList CaptureTree(FileSystem& fs, Ui& ui, const Text& folder, const ListRoot& root,
                         bool hidden, ListLayout layout = ListLayout::kPaths);

// The lines of an outline of the captured `paths`: the root, then below each folder its
// folders, each by its name alone, indented by two spaces a level.
std::vector<Text> OutlineOfCapture(const std::vector<Text>& paths, const ListRoot& root);

// The rows of a table of the captured `paths`: a row for each folder that holds none, a
// cell for each of its names below the root, depth first. Rows are made as wide as the
// widest with empty cells, as spreadsheets save them.
std::vector<std::vector<Text>> TableOfCapture(const std::vector<Text>& paths, const ListRoot& root);

// The bytes of a table file of `rows`, as spreadsheets read them: cells parted by
// `separator`, quoted when they hold a separator or a quote (a quote doubled), CR LF line
// ends; UTF-8 with a byte-order mark, or UTF-16 little endian with one.
std::string EncodeTable(const std::vector<std::vector<Text>>& rows, char16_t separator, bool utf16);

// The bytes of a list file of `paths`: UTF-8 without a byte-order mark, or UTF-16 little
// endian with one; CR LF line ends for Windows paths, LF for others.
std::string EncodeList(const std::vector<Text>& paths, PathForm form, bool utf16);

}  // namespace dirloom
