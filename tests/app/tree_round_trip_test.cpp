// The tree program's listing of a folder, read back as an outline under another root,
// makes the same folders: links to folders as folders, odd names as they are.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <stdio.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "app/cli/cli.h"
#include "platform/native_file_system.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

namespace fs = std::filesystem;

// Names a folder list can carry that a tree drawing or Markdown could mistake.
const char* const kNames[] = {
    "plain",     "a b",       "- dash", "* star", "+ plus",   "# hash",      "__init__",
    "1. Intake", "[x] box",   "Café",   "日本",   "{braces}", "snake_case_", "~tilde",
    "`tick",     "|-- drawn", "│ bar",  "x-y",    "**bold**", ".hidden",     "12 directories",
};

std::string Output(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  return pclose(pipe) == 0 ? text : std::string();
}

// Every folder below `root` by its path from it; a link to a folder is one, not entered.
std::set<std::string> Folders(const fs::path& root, bool hidden) {
  std::set<std::string> folders;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::end(it); ++it) {
    const std::string name = it->path().filename().string();
    if ((!hidden && name[0] == '.') || !fs::is_directory(it->path())) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    folders.insert(it->path().lexically_relative(root).string());
  }
  return folders;
}

TEST(TreeRoundTripTest, TreeOutputReadsBackIntoTheSameFolders) {
  if (Output("tree --version").empty()) GTEST_SKIP() << "the tree program is not installed";
  testing::TempDir source;
  std::mt19937 random(2026);
  std::vector<fs::path> folders{source.path()};
  for (int i = 0; i < 60; ++i) {
    const fs::path parent = folders[random() % folders.size()];
    const fs::path folder = parent / kNames[random() % std::size(kNames)];
    if (fs::exists(folder)) continue;
    fs::create_directory(folder);
    folders.push_back(folder);
  }
  fs::create_directory_symlink("../..", folders[5] / "up");
  fs::create_directory_symlink(folders[3], folders[1] / "across");
  fs::create_symlink("nowhere", folders[2] / "broken");
  std::ofstream(folders[4] / "file.txt") << "not a folder";

  for (const std::string options : {"", "--noreport", "--charset=ascii", "-a", "-f"}) {
    SCOPED_TRACE(options);
    const std::string listing =
        Output("LC_ALL=C.UTF-8 tree -d " + options + " '" + source.path().string() + "'");
    ASSERT_FALSE(listing.empty());
    testing::TempDir copy;
    // The listing under a new root: its first line names the folder anew.
    const std::string outline = copy.path().string() + "/new" + listing.substr(listing.find('\n'));
    NativeFileSystem file_system;
    std::istringstream input(outline);
    std::ostringstream out, err;
    CliConsole console;
    console.input = &input;
    ASSERT_EQ(RunCli({"--outline", "-"}, file_system, out, err, console), kExitAllFolders)
        << err.str() << outline;
    EXPECT_EQ(Folders(copy / "new", true), Folders(source.path(), options == "-a"));
  }
}

}  // namespace
}  // namespace dirloom

#endif
