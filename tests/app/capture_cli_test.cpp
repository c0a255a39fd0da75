#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>

#include "app/cli/cli.h"
#include "platform/native_file_system.h"
#include "platform/native_path.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

struct Name {
  std::string utf8;
  bool posix;         // carried by a list of POSIX paths
  bool windows;       // carried by a list of Windows paths
  std::string shown = {};  // how messages show it, when that differs
};

// Names a folder may have. Windows cannot make the rest, nor a name ending with a space.
const Name kNames[] = {
    {"Grade 7", true, true},
    {"Café", true, true},
    {"GROSSE Straße", true, true},
    {"MiXeD", true, true},
    {" lead", true, true},
    {"a.b", true, true},
    {"年度 2027", true, true},
    {"100% (v2) [x]", true, true},
    {"a&b,c;d=e+f~", true, true},
    {"it's", false, false},
#ifndef _WIN32
    {"trail ", false, false},
    {"what?", false, false},
    {"<x>", false, false},
    {"say \"hi\"", false, false},
    {"back\\slash", false, false},
    {"line\nfeed", false, false, "line\\x0Afeed"},
    {"bad\xFF", false, false, "bad\uFFFD"},
    {"dot.", true, false},
    {"a:b", true, false},
    {"st*r", true, false},
    {"tab\tx", true, false, "tab\\x09x"},
    {"nul", true, false},
    {"Com1.txt", true, false},
#endif
};
constexpr size_t kCarried = 9;  // the first names are carried by both forms
constexpr char kSeparator = static_cast<char>(kNativeSeparator);

struct Folder {
  std::string path;  // below the captured folder, with "/"
  std::string shown;
  bool carried[2];       // by POSIX, by Windows paths: this folder and all above it
  bool refused_here[2];  // its own name is what is refused
};

// A random tree below `root`: a deep chain of good names, then folders under random ones.
std::vector<Folder> MakeTree(const TempDir& dir, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Folder> tree{{"", "", {true, true}, {false, false}}};
  std::set<std::string> taken;
  for (int i = 0; i < 70; ++i) {
    const Folder parent = i < 12 ? tree.back() : tree[random() % tree.size()];
    const Name& name = kNames[random() % (i < 12 ? kCarried : std::size(kNames))];
    const std::string path = parent.path + (parent.path.empty() ? "" : "/") + name.utf8;
    if (!taken.insert(path).second) continue;
    const std::string shown = name.shown.empty() ? name.utf8 : name.shown;
    Folder folder{path, parent.shown + kSeparator + shown, {false, false}, {false, false}};
    for (int form = 0; form < 2; ++form) {
      const bool carried = form == 0 ? name.posix : name.windows;
      folder.carried[form] = parent.carried[form] && carried;
      folder.refused_here[form] = parent.carried[form] && !carried;
    }
    tree.push_back(folder);
    dir.MakeFolder("src/" + path);
  }
  return tree;
}

std::set<std::string> FoldersBelow(const fs::path& root) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::u8string path = entry.path().lexically_relative(root).generic_u8string();
    found.insert(std::string(path.begin(), path.end()));
  }
  return found;
}

int Cli(std::vector<std::string> args, std::string* err = nullptr) {
  std::ostringstream out;
  std::ostringstream errors;
  NativeFileSystem fs;
  const int status = RunCli(args, fs, out, errors);
  if (err != nullptr) *err = errors.str();
  return status;
}

// Captured, then made elsewhere: every folder the list can carry comes back, and every one
// it cannot is named, with its own path, and nothing else is.
TEST(CaptureCliTest, ATreeCapturedAndCreatedElsewhereComesBackSaveWhatIsNamed) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    TempDir dir;
    const std::vector<Folder> tree = MakeTree(dir, seed);
    const std::string src = ToUtf8(dir.Native("src"));
    const std::string list = ToUtf8(dir.Native("list.txt"));
#ifdef _WIN32
    for (const int form : {1}) {
#else
    for (const int form : {0, 1}) {
#endif
      TempDir target;
      const std::string root = form == 1 ? "Q:\\copy" : ToUtf8(target.Native("copy"));
      std::string err;
      std::vector<std::string> capture{"--capture", src, "--as", root, "--output", list};
      if (form == 1) capture.push_back("--utf16");
      const int status = Cli(capture, &err);
      std::set<std::string> expected;
      size_t refused = 0;
      for (const Folder& folder : tree) {
        if (folder.carried[form]) expected.insert(folder.path);
        if (!folder.refused_here[form]) continue;
        ++refused;
        const std::string named = "left out \"" + src + folder.shown + "\" and what it holds";
        EXPECT_NE(err.find(named), std::string::npos) << named;
      }
      EXPECT_EQ(status, refused == 0 ? kExitAllFolders : kExitSomeFailed);
      size_t named = 0;
      for (size_t at = 0; (at = err.find("cli: left out \"", at)) != std::string::npos; ++at) {
        ++named;
      }
      EXPECT_EQ(named, refused) << err;

      const std::string drive = "Q=" + ToUtf8(target.Native());
      EXPECT_EQ(Cli(form == 1 ? std::vector<std::string>{"--drive", drive, list}
                              : std::vector<std::string>{list}),
                kExitAllFolders);
      expected.erase("");
      EXPECT_EQ(FoldersBelow(target / "copy"), expected) << "seed " << seed << " form " << form;
      fs::remove(list);
    }
  }
}

TEST(CaptureCliTest, TheListGoesOutWholeAndNeverOverAFileUnasked) {
  TempDir dir;
  dir.MakeFolder("src/a");
  const std::string src = ToUtf8(dir.Native("src"));
  const std::string list = ToUtf8(dir.Write("src/list.txt", "keep"));
  std::ostringstream out;
  std::ostringstream err;
  NativeFileSystem fs;
  EXPECT_EQ(RunCli({"--capture", src, "--as", "C:\\c"}, fs, out, err), kExitAllFolders);
  EXPECT_EQ(out.str(), "C:\\c\r\nC:\\c\\a\r\n");

  const auto contents = [&] {
    std::ifstream file(dir / "src/list.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  std::string message;
  EXPECT_EQ(Cli({"--capture", src, "--as", "C:\\c", "--output", list}, &message), kExitUsage);
  EXPECT_NE(message.find("exists; give --force"), std::string::npos);
  EXPECT_EQ(contents(), "keep");
  EXPECT_EQ(Cli({"--capture", src, "--as", "C:\\c", "--output", list, "--force"}), 0);
  // A list inside the tree is a file: it never shows in the list, and nothing is left beside it.
  EXPECT_EQ(contents(), out.str());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "src"), fs::directory_iterator()), 2);
  EXPECT_EQ(Cli({"--capture", src, "--output", ToUtf8(dir.Native("src/a"))}), kExitUsage);
}

TEST(CaptureCliTest, UsageErrors) {
  TempDir dir;
  const std::string src = ToUtf8(dir.Native());
  const std::vector<std::string> cases[] = {
      {"--capture"},
      {"--capture", ToUtf8(dir.Native("missing"))},
      {"--capture", src, "--as", "relative"},
      {"--capture", src, "a-file.txt"},
      {"--capture", src, "--dry-run"},
      {"--as", "C:\\x", "a-file.txt"},
      {"--utf16", "a-file.txt"},
  };
  for (const auto& args : cases) EXPECT_EQ(Cli(args), kExitUsage) << args[0] << " " << args.back();
}

}  // namespace
}  // namespace dirloom
