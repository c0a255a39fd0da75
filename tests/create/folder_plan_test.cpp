#include "create/folder_plan.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

#ifndef _WIN32
// Each folder once, under the system's name comparison: a name that starts another, or a
// short name among hundreds that start with it, is a folder of its own; a folder named
// again is the one already planned; paths come back as they were given, down to the root.
TEST(FolderPlanTest, EachFolderOnceAndPrefixesApart) {
  PathResolver resolver;
  FolderPlan plan;
  uint32_t position = 0;
  const auto add = [&](const Text& path) {
    const size_t before = plan.size();
    EXPECT_TRUE(plan.Add(resolver.Resolve(path), position++)) << ToUtf8(path);
    Text back;
    plan.PathOf(static_cast<uint32_t>(plan.size() - 1), &back);
    if (plan.size() > before) {
      EXPECT_EQ(back, path);
    }
    return plan.size() - before;
  };
  EXPECT_EQ(add(u"/t"), 2u);  // the root "/" and "t"
  EXPECT_EQ(add(u"/t/below"), 1u);
  EXPECT_EQ(add(u"/b/abc"), 2u);
  EXPECT_EQ(add(u"/b/ab"), 1u);  // a prefix of a planned name is another name
  EXPECT_EQ(add(u"/b/abcd"), 1u);
  EXPECT_EQ(add(u"/b/abc"), 0u);
  EXPECT_EQ(add(u"/b/abd"), 1u);  // the line before but for its last letter
  EXPECT_EQ(add(u"/b/abd/x/y"), 2u);
  EXPECT_EQ(add(u"/b/abd/x"), 0u);
  for (int i = 0; i < 600; ++i) add(u"/b/p" + ToText(i) + u"x");
  for (const Text short_name : {u"p", u"p1", u"p2", u"p3", u"p4", u"p5", u"p6", u"p7", u"p8"}) {
    EXPECT_EQ(add(u"/b/" + short_name), 1u) << ToUtf8(short_name);
  }
  Text root;
  plan.PathOf(1, &root);
  EXPECT_EQ(root, u"/");
  EXPECT_TRUE(plan.is_root(1));
  EXPECT_EQ(plan.position(3), 1u);  // where "/t/below" was first named

  // Paths built one after another with a cursor, siblings or not, are the same.
  for (const bool backwards : {false, true}) {
    FolderPlan::PathCursor cursor;
    Text path;
    Text alone;
    for (uint32_t k = 1; k < plan.size(); ++k) {
      const uint32_t node = backwards ? static_cast<uint32_t>(plan.size()) - k : k;
      plan.PathOf(node, &path, &cursor);
      plan.PathOf(node, &alone);
      EXPECT_EQ(path, alone);
    }
  }
}
#endif

}  // namespace
}  // namespace dirloom
