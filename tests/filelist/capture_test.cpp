#include "filelist/capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "create/read_text_file.h"
#include "create/reading_pass.h"
#include "platform/native_file_system.h"
#include "support/fake_ui.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/tree.h"

namespace dirloom {
namespace {

using testing::TempDir;

TEST(CaptureTest, NamesTheListCannotCarryAreRefusedWithWhy) {
  struct Case {
    Text name;
    const char* posix;    // what the reason says for POSIX paths; "" when the name is carried
    const char* windows;  // the same for Windows paths
  };
  const Case cases[] = {
      {u"Grade 7", "", ""},
      {u" lead", "", ""},  // only the spaces around a whole line are trimmed
      {u"Café ünï 年度", "", ""},
      {u"a.b", "", ""},
      {u"com10", "", ""},
      {u"it's", "character '", "character '"},
      {u"what?", "character ?", "character ?"},
      {u"<x>", "character <", "character <"},
      {u"say \"hi\"", "character \"", "character \""},
      {u"line\nfeed", "line feed", "line feed"},
      {u"cr\rx", "carriage return", "carriage return"},
      {u"back\\slash", "character \\", "character \\"},
      {u"trail ", "ends with a space", "ends with a space"},
      {u"half\xD800", "surrogate", "surrogate"},
      {u"dot.", "", "ends with a dot"},
      {u"a:b", "", "character :"},
      {u"st*r", "", "character *"},
      {u"p|pe", "", "character |"},
      {u"tab\tx", "", "U+0009"},
      {u"nul", "", "device"},
      {u"Com1.txt", "", "device"},
      {u"LPT\u00B9", "", "device"},
      {u"con .tar.gz", "", "device"},
  };
  for (const Case& c : cases) {
    for (const auto& [form, expected] :
         {std::pair{PathForm::kPosix, c.posix}, std::pair{PathForm::kWindows, c.windows}}) {
      const std::string problem = NameProblem(c.name, form);
      if (*expected == '\0') {
        EXPECT_EQ(problem, "") << ToUtf8(c.name);
      } else {
        EXPECT_NE(problem.find(expected), std::string::npos) << ToUtf8(c.name) << ": " << problem;
      }
    }
  }
}

TEST(CaptureTest, ListRootsAreFullPathsWithCarriableNames) {
  struct Case {
    Text root;
    Text text;            // tidied; its form follows from it
    const char* problem;  // "" when the root is good
  };
  const Case cases[] = {
      {u"C:\\copy\\", u"C:\\copy", ""},
      {u"d:/a//b", u"d:\\a\\b", ""},
      {u"C:", u"C:\\", ""},
#ifdef _WIN32
      {u"/srv/new", u"", "not a full path"},  // the creation run here would refuse it
#else
      {u"/srv//new/", u"/srv/new", ""},
      {u"/a\\b", u"", "the name \"a\\b\" holds the character \\"},
      {u"/", u"", "root of the system"},
#endif
      {u"copy", u"", "not a full path"},
      {u"\\\\server\\share", u"", "not a full path"},
      {u"C:copy", u"", "not a full path"},
      {u"1:\\x", u"", "not a full path"},
      {u"C:\\it's", u"", "the name \"it's\" holds the character '"},
      {u"C:\\nul\\x", u"", "device"},
      {u"C:\\a\\..\\b", u"", "stands for another folder"},
  };
  for (const Case& c : cases) {
    const ListRoot root = MakeListRoot(c.root);
    if (*c.problem == '\0') {
      EXPECT_EQ(root.problem, "") << ToUtf8(c.root);
      EXPECT_EQ(root.text, c.text);
      EXPECT_EQ(root.form, c.text[0] == u'/' ? PathForm::kPosix : PathForm::kWindows);
    } else {
      EXPECT_NE(root.problem.find(c.problem), std::string::npos) << root.problem;
    }
  }
}

// Written, then read back as the creation run reads list files.
TEST(CaptureTest, ListsReadBackAsTheyWereCaptured) {
  TempDir dir;
  NativeFileSystem fs;
  const std::vector<Text> paths{u"C:\\Grade 7", u"C:\\Grade 7\\Schüler", u"C:\\Grade 7\\年度"};
  for (const bool utf16 : {false, true}) {
    for (const PathForm form : {PathForm::kWindows, PathForm::kPosix}) {
      const std::string bytes = EncodeList(paths, form, utf16);
      const std::string line_end = form == PathForm::kWindows ? "\r\n" : "\n";
      const std::string end = utf16 ? std::string{line_end[0], '\0'} : line_end;
      EXPECT_EQ(bytes.substr(0, 3), utf16 ? std::string("\xFF\xFE"
                                                        "C")
                                          : "C:\\");
      EXPECT_EQ(bytes.find(end), utf16 ? 2 + 2 * paths[0].size() : paths[0].size());
      std::vector<Text> read;
      ASSERT_EQ(CollectPaths(ReadTextFile(fs, dir.Write("l.txt", bytes)), &read),
                FirstLine::kPasses);
      EXPECT_EQ(read, paths) << "utf16 " << utf16;
    }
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
  fs.refused.insert(testing::NativeIn(dir, "R/B") + kNativeSeparator);
  testing::FakeUi ui;
  std::vector<Text> expected{u"C:\\c", u"C:\\c\\A", u"C:\\c\\B", u"C:\\c\\A\\A1",
                             u"C:\\c\\A\\A1\\X"};
  for (const bool hidden : {false, true}) {
    const CapturedList list = CaptureTree(fs, ui, dir.Native("R"), MakeListRoot(u"C:\\c"), hidden);
    if (hidden) {
      expected.insert(expected.end(), {u"C:\\c\\.hidden", u"C:\\c\\.hidden\\in"});
    }
    EXPECT_EQ(list.paths[0], u"C:\\c");
    const auto depth = [](const Text& path) { return std::count(path.begin(), path.end(), u'\\'); };
    EXPECT_TRUE(std::is_sorted(list.paths.begin(), list.paths.end(),
                               [&](const Text& a, const Text& b) { return depth(a) < depth(b); }));
    std::set<Text> paths(list.paths.begin(), list.paths.end());
    std::set<std::string> left_out;
    for (const LeftOut& entry : list.left_out) {
      left_out.insert(ToUtf8(entry.folder.substr(dir.Native("R").size() + 1)) +
                      (entry.contents_only ? " (contents)" : ""));
    }
#ifndef _WIN32
    // Windows takes the two for one folder: one of them is left out, either may come first.
    EXPECT_EQ(paths.erase(u"C:\\c\\Docs") + paths.erase(u"C:\\c\\docs"), 1u);
    EXPECT_EQ(left_out.erase("Docs") + left_out.erase("docs"), 1u);
#endif
    EXPECT_EQ(paths, std::set<Text>(expected.begin(), expected.end()));
    EXPECT_EQ(left_out, (std::set<std::string>{"B (contents)", "it's"}));
  }
}

}  // namespace
}  // namespace dirloom
