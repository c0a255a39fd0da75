#include "create/dry_run_file_system.h"

#include <gtest/gtest.h>

#include "platform/native_file_system.h"
#include "support/temp_dir.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace dirloom {
namespace {

#ifndef _WIN32
// What the dry run answers about folders it noted and their neighbours, down to the root.
TEST(DryRunFileSystemTest, NotedFoldersAndTheirNeighbours) {
  testing::TempDir dir;
  NativeFileSystem real;
  std::vector<Text> announced;
  DryRunFileSystem dry(real, [&](const Text& folder) { announced.push_back(folder); });
  const Text base = dir.Native();
  // Under the root: its parent is "/", not an empty path.
  const Text top = u"/dirloom-dry-run-" + ToText(getpid());
  struct Step {
    Text path;
    CreateStatus status;
  };
  const Step steps[] = {
      {top, CreateStatus::kCreated},
      {top + u"/below", CreateStatus::kCreated},
      {base + u"/abc", CreateStatus::kCreated},
      {base + u"/ab", CreateStatus::kCreated},  // a prefix of a noted name is another name
      {base + u"/abcd", CreateStatus::kCreated},
      {base + u"/abc", CreateStatus::kAlreadyExists},
      {base + u"/x/y", CreateStatus::kPathNotFound},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(dry.CreateFolder(step.path).status, step.status) << ToUtf8(step.path);
  }
  EXPECT_EQ(announced.size(), 5u);  // before the many below
  EXPECT_FALSE(dry.Stat(base + u"/a"));
  // Hundreds of names in one folder make long chains in the dry run's table: a name is
  // still not found through a longer one that starts with it.
  for (int i = 0; i < 600; ++i) dry.CreateFolder(base + u"/p" + ToText(i) + u"x");
  for (const Text short_name : {u"p", u"p1", u"p2", u"p3", u"p4", u"p5", u"p6", u"p7", u"p8"}) {
    EXPECT_FALSE(dry.Stat(base + u"/" + short_name)) << ToUtf8(short_name);
  }
  EXPECT_FALSE(real.Stat(top));  // nothing was made
}
#endif

}  // namespace
}  // namespace dirloom
