/*
 * Checks TrimClosingSeparators, which drops trailing separators but leaves the one a root needs,
 * as in "/" and "C:/". The cases split by platform because a backslash is a separator only in
 * Windows builds.
 */
#include "platform/native_path.h"

#include <gtest/gtest.h>

#include <utility>

namespace dirloom {
namespace {

TEST(NativePathTest, ClosingSeparatorsGoButARootKeepsItsOwn) {
  const std::pair<Text, Text> cases[] = {
      {u"lists/", u"lists"},
      {u"/srv/lists//", u"/srv/lists"},
      {u"/", u"/"},
      {u"//", u"/"},
      {u"C:/", u"C:/"},
      {u"a", u"a"},
      {u"", u""},
#ifdef _WIN32
      {u"C:\\", u"C:\\"},
      {u"C:\\\\", u"C:\\"},
      {u"C:\\lists/\\", u"C:\\lists"},
      {u"\\\\srv\\share\\", u"\\\\srv\\share"},
#else
      {u"a\\", u"a\\"},  // a name's character here, not a separator
#endif
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(TrimClosingSeparators(path), expected) << ToUtf8(path);
  }
}

}  // namespace
}  // namespace dirloom
