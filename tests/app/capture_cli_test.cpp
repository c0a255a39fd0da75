#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <sstream>

#include "app/cli/cli.h"
#include "filelist/capture.h"
#include "platform/native_file_system.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

struct Name {
  std::string utf8;
  bool carried[2];         // by lists of POSIX paths, of Windows paths
  std::string shown = {};  // how messages show it, when that differs
};

// The first names are carried by both forms. Windows cannot make the others, nor a name
// that ends with a space.
constexpr size_t kCarried = 10;
// clang-format off
const Name kNames[] = {
    {"Grade 7", {1, 1}}, {"Café", {1, 1}}, {"GROSSE Straße", {1, 1}}, {"MiXeD", {1, 1}},
    {" lead", {1, 1}}, {"a.b", {1, 1}}, {"年度", {1, 1}}, {"100% (v2) [x]", {1, 1}},
    {"a&b,c;d=e+f~", {1, 1}}, {"com10", {1, 1}}, {"it's", {0, 0}}, {"=sum", {1, 1}},
#ifndef _WIN32
    {"trail ", {0, 0}}, {"what?", {0, 0}}, {"<x>", {0, 0}}, {"say \"hi\"", {0, 0}},
    {"back\\slash", {0, 0}}, {"line\nfeed", {0, 0}, "line\\x0Afeed"},
    {"cr\rx", {0, 0}, "cr\\x0Dx"}, {"bad\xFF", {0, 0}, "bad\uFFFD"}, {"dot.", {1, 0}},
    {"a:b", {1, 0}}, {"st*r", {1, 0}}, {"p|pe", {1, 0}}, {"tab\tx", {1, 0}, "tab\\x09x"}, {"x\ty;z,", {1, 0}, "x\\x09y;z,"},
    {"nul", {1, 0}}, {"Com1.txt", {1, 0}}, {"LPT\u00B9", {1, 0}}, {"con .tar.gz", {1, 0}},
    {"|-- x", {1, 0}}, {"C:", {1, 0}},
#endif
    {"- item", {1, 1}}, {"\u2514\u2500\u2500 x", {1, 1}},
};
// clang-format on
// Names that an outline reads otherwise: as indentation, a bullet, a drawing, a drive.
const std::set<std::string> kNotInOutlines = {" lead", "|-- x", "C:", "- item",
                                              "\u2514\u2500\u2500 x"};
// Names that a table's cell reads otherwise: trimmed, as a formula, a drive.
const std::set<std::string> kNotInTables = {" lead", "=sum", "C:"};
constexpr int kForms = 6;

struct Folder {
  std::string path;   // below the captured folder, with "/"
  std::string shown;  // its full path as messages show it
  // In lists of POSIX paths, of Windows paths, in outlines and in tables of each.
  bool carried[kForms];  // this folder and all above it
  bool refused[kForms];  // this folder is the one refused
};

// A random tree under `dir`/src: a deep chain of carried names, then folders below random ones.
std::vector<Folder> MakeTree(const TempDir& dir, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Folder> tree{{"", ToUtf8(dir.Native("src")), {1, 1, 1, 1, 1, 1}, {}}};
  for (int i = 0; i < 70; ++i) {
    const Folder parent = i < 12 ? tree.back() : tree[random() % tree.size()];
    const Name& name = kNames[random() % (i < 12 ? kCarried : std::size(kNames))];
    Folder folder{(parent.path.empty() ? "" : parent.path + "/") + name.utf8,
                  parent.shown + static_cast<char>(kNativeSeparator) +
                      (name.shown.empty() ? name.utf8 : name.shown),
                  {},
                  {}};
    if (fs::exists(dir / ("src/" + folder.path))) continue;
    for (int form = 0; form < kForms; ++form) {
      const std::set<std::string>& not_in = form < 4 ? kNotInOutlines : kNotInTables;
      const bool carried = name.carried[form % 2] && (form < 2 || !not_in.count(name.utf8));
      folder.carried[form] = parent.carried[form] && carried;
      folder.refused[form] = parent.carried[form] && !carried;
    }
    tree.push_back(folder);
    dir.MakeFolder("src/" + folder.path);
  }
  return tree;
}

struct Result {
  int status;
  std::string out;
  std::string err;
};

Result Cli(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  NativeFileSystem fs;
  const int status = RunCli(args, fs, out, err);
  return {status, out.str(), err.str()};
}

// Captured, then created elsewhere: every folder the list can carry comes back, and every
// one it cannot is named with its own path, and no other.
TEST(CaptureCliTest, ATreeCapturedAndCreatedElsewhereComesBackSaveWhatIsNamed) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    TempDir dir;
    const std::vector<Folder> tree = MakeTree(dir, seed);
    const std::string list = ToUtf8(dir.Native("list.txt"));
#ifdef _WIN32
    for (const int form : {1, 3, 5}) {
#else
    for (const int form : {0, 1, 2, 3, 4, 5}) {
#endif
      const bool windows = form % 2 == 1;
      TempDir target;
      const std::string root = windows ? "Q:\\copy" : ToUtf8(target.Native("copy"));
      std::vector<std::string> capture{
          "--capture", ToUtf8(dir.Native("src")), "--as", root, "--output", list};
      std::vector<std::string> create{list};
      if (windows) capture.push_back("--utf16");
      if (windows) create.insert(create.begin(), {"--drive", "Q=" + ToUtf8(target.Native())});
      if (form == 2 || form == 3) capture.push_back("--outline");
      if (form == 2 || form == 3) create.push_back("--outline");
      if (form >= 4) {
        capture.insert(capture.end(), {"--columns", "--separator", form == 4 ? ";" : "tab"});
        create.insert(create.end() - 1, {"--columns", root});
      }
      const auto [status, out, err] = Cli(capture);
      std::set<std::string> expected;
      size_t refused = 0;
      for (const Folder& folder : tree) {
        if (folder.carried[form] && !folder.path.empty()) expected.insert(folder.path);
        if (!folder.refused[form]) continue;
        ++refused;
        EXPECT_NE(err.find("left out \"" + folder.shown + "\" and"), std::string::npos)
            << folder.shown;
      }
      size_t named = 0;
      for (size_t at = 0; (at = err.find("cli: left out \"", at)) != std::string::npos; ++at) {
        ++named;
      }
      EXPECT_EQ(named, refused) << err;
      EXPECT_EQ(status, refused == 0 ? kExitAllFolders : kExitSomeFailed);

      EXPECT_EQ(Cli(create).status, kExitAllFolders);
      std::set<std::string> created;
      for (const auto& entry : fs::recursive_directory_iterator(target / "copy")) {
        const std::u8string path =
            entry.path().lexically_relative(target / "copy").generic_u8string();
        created.insert(std::string(path.begin(), path.end()));
      }
      EXPECT_EQ(created, expected) << "seed " << seed << ", form " << form;
      fs::remove(dir / "list.txt");
    }
  }
}

TEST(CaptureCliTest, OutputFormatsAndNoFileReplacedUnasked) {
  TempDir dir;
  dir.MakeFolder("src/é");
  const std::string src = ToUtf8(dir.Native("src"));
  const auto captured = [&](std::vector<std::string> options) {
    options.insert(options.begin(), {"--capture", src});
    return Cli(options);
  };
  const std::string windows_list = "C:\\c\r\nC:\\c\\\xC3\xA9\r\n";
  EXPECT_EQ(captured({"--as", "C:\\c"}).out, windows_list);
  EXPECT_EQ(captured({"--as", "c:/c/", "--utf16"}).out,
            std::string("\xFF\xFE"
                        "c\0:\0\\\0c\0\r\0\n\0c\0:\0\\\0c\0\\\0\xE9\0\r\0\n\0",
                        30));
#ifndef _WIN32
  EXPECT_EQ(captured({"--as", "/c"}).out, "/c\n/c/\xC3\xA9\n");
#endif
  EXPECT_EQ(captured({"--columns"}).out, "\xEF\xBB\xBF\xC3\xA9\r\n");
  EXPECT_EQ(EncodeTable({{u"a\"b", u"c;d"}, {u"e", u""}}, u',', false),
            "\xEF\xBB\xBF\"a\"\"b\",\"c;d\"\r\ne,\r\n");

  // A list inside the tree is a file, so it never shows in the list.
  const Text list = dir.Write("src/list.txt", "keep");
  const Result refused = captured({"--as", "C:\\c", "--output", ToUtf8(list)});
  EXPECT_EQ(refused.status, kExitUsage);
  EXPECT_NE(refused.err.find("exists; give --force"), std::string::npos);
  NativeFileSystem fs;
  EXPECT_EQ(fs.ReadBytes(list), "keep");
  EXPECT_EQ(captured({"--as", "C:\\c", "--output", ToUtf8(list), "--force"}).status, 0);
  EXPECT_EQ(fs.ReadBytes(list), windows_list);
  for (const char* root : {"relative", "C:x"}) {
    EXPECT_EQ(captured({"--as", root}).status, kExitUsage) << root;
  }
}

}  // namespace
}  // namespace dirloom
