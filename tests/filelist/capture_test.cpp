/*
 * Checks MakeListRoot, which turns a typed root into normalised root text and a path form, or
 * gives a problem. Also checks CaptureTree, which walks a native folder and returns the paths the
 * list would hold under that root, plus the folders it left out. The capture runs twice, without
 * and then with hidden folders. It uses a FaultyFileSystem that refuses one folder's listing.
 */
#include "filelist/capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "platform/native_file_system.h"
#include "support/fake_ui.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/tree.h"

namespace dirloom {
namespace {

using testing::TempDir;

TEST(CaptureTest, ListRootsAreFullPathsWithCarriableNames) {
  // A root, and the text that begins the list; none when it cannot begin one.
  // clang-format off
  const std::pair<Text, Text> cases[] = {
      {u"C:\\copy\\", u"C:\\copy"}, {u"d:/a//b", u"d:\\a\\b"}, {u"C:", u"C:\\"},
#ifndef _WIN32
      {u"/srv//new/", u"/srv/new"}, {u"/a\\b", u""}, {u"/", u""},
#endif
      {u"copy", u""}, {u"\\\\server\\share", u""}, {u"C:copy", u""}, {u"1:\\x", u""},
      {u"C:\\it's", u""}, {u"C:\\nul\\x", u""}, {u"C:\\half\xD800", u""},
      {u"C:\\a\\..\\b", u""},
  };
  // clang-format on
  for (const auto& [given, text] : cases) {
    // Worked cases: "d:/a//b" becomes "d:\a\b" and "C:" becomes "C:\". Relative names, UNC shares,
    // "C:copy", a digit drive, an apostrophe, a device name, a lone surrogate and ".." are
    // refused.
    const ListRoot root = MakeListRoot(given);
    // Either a problem is set or text is given, never both.
    EXPECT_EQ(root.problem.empty(), !text.empty()) << ToUtf8(given) << ": " << root.problem;
    if (text.empty()) continue;
    EXPECT_EQ(root.text, text);
    // A leading "/" means the POSIX form; any other accepted root is the Windows form.
    EXPECT_EQ(root.form, text[0] == u'/' ? PathForm::kPosix : PathForm::kWindows);
  }
}

TEST(CaptureTest, TreesAreCapturedLevelByLevelLeavingOutWhatTheListCannotCarry) {
  TempDir dir;
  for (const char* folder : {"R/A/A1/X", "R/B/inside", "R/.hidden/in", "R/it's/below"}) {
    dir.MakeFolder(folder);
  }
  testing::Hide(dir / "R/.hidden");
#ifndef _WIN32
  std::filesystem::create_directory_symlink(dir / "R", dir / "R/A/loop");
  dir.MakeFolder("R/Docs");
  dir.MakeFolder("R/docs");
#endif
  NativeFileSystem native;
  testing::FaultyFileSystem fs(native);
  // B is refused, so B itself is captured but its insides are left out and marked contents_only.
  fs.refused.insert(testing::NativeIn(dir, "R/B") + kNativeSeparator);
  testing::FakeUi ui;
  std::vector<Text> expected{u"C:\\c", u"C:\\c\\A", u"C:\\c\\B", u"C:\\c\\A\\A1",
                             u"C:\\c\\A\\A1\\X"};
  // One expected list serves both passes; the hidden pass adds .hidden and its child.
  for (const bool hidden : {false, true}) {
    const CapturedList list = CaptureTree(fs, ui, dir.Native("R"), MakeListRoot(u"C:\\c"), hidden);
    if (hidden) {
      expected.insert(expected.end(), {u"C:\\c\\.hidden", u"C:\\c\\.hidden\\in"});
    }
    EXPECT_EQ(list.paths[0], u"C:\\c");
    // Depth is the backslash count, so being sorted by depth shows the level-by-level order.
    const auto depth = [](const Text& path) { return std::count(path.begin(), path.end(), u'\\'); };
    EXPECT_TRUE(std::is_sorted(list.paths.begin(), list.paths.end(),
                               [&](const Text& a, const Text& b) { return depth(a) < depth(b); }));
    std::set<Text> paths(list.paths.begin(), list.paths.end());
    std::set<std::string> left_out;
    for (const LeftOut& entry : list.left_out) {
      // Left-out folders are keyed by their path below R, with " (contents)" where only the inside
      // was skipped.
      left_out.insert(ToUtf8(entry.folder.substr(dir.Native("R").size() + 1)) +
                      (entry.contents_only ? " (contents)" : ""));
    }
#ifndef _WIN32
    // Windows takes the two for one folder: one of them is left out, either may come first.
    EXPECT_EQ(paths.erase(u"C:\\c\\Docs") + paths.erase(u"C:\\c\\docs"), 1u);
    // Docs and docs map to a single Windows path, so exactly one is captured and the other left
    // out.
    EXPECT_EQ(left_out.erase("Docs") + left_out.erase("docs"), 1u);
#endif
    EXPECT_EQ(paths, std::set<Text>(expected.begin(), expected.end()));
    // it's is left out whole because its apostrophe cannot be carried, as in the root cases; the
    // link under A appears in neither set.
    EXPECT_EQ(left_out, (std::set<std::string>{"B (contents)", "it's"}));
  }
}

}  // namespace
}  // namespace dirloom
