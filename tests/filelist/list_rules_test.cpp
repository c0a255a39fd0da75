/*
 * Tests three list rules. RootFix collapses doubled separators in one left-to-right pass.
 * HasBadFileName is true only when the path's attributes cannot be read, and StatError gives the
 * system's reason for that. The refusal message is the path, a line saying it was not added, and,
 * when a reason is given, the system's words.
 */
#include "filelist/list_rules.h"

#include <gtest/gtest.h>

#include "platform/native_file_system.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

TEST(RootFixTest, DoubledSeparatorAfterARootIsRepaired) {
  struct Case {
    Text joined;
    Text fixed;
  };
#ifdef _WIN32
  // On Windows only a doubled backslash right after a colon is collapsed, so a later doubled pair
  // is kept.
  const Case cases[] = {
      {u"C:\\\\a.txt", u"C:\\a.txt"},
      {u"C:\\\\sub\\\\x.txt", u"C:\\sub\\\\x.txt"},  // only after a colon
      {u"C:\\\\\\a", u"C:\\\\a"},                    // one pass, left to right
      {u"C:\\a.txt", u"C:\\a.txt"},
  };
#else
  // On POSIX every doubled slash collapses, and because pairs are taken left to right, three
  // slashes become two.
  const Case cases[] = {
      {u"//a.txt", u"/a.txt"},
      {u"/home//ann//x.txt", u"/home/ann/x.txt"},
      {u"///a", u"//a"},  // one pass, left to right
      {u"/a.txt", u"/a.txt"},
  };
#endif
  for (const Case& c : cases) EXPECT_EQ(RootFix(c.joined), c.fixed) << ToUtf8(c.joined);
}

// A path is bad only when Stat fails, as for a missing name or one holding a NUL, while a folder
// passes.
TEST(HasBadFileNameTest, OnlyPathsWhoseAttributesCannotBeReadAreBad) {
  testing::TempDir dir;
  NativeFileSystem fs;
  EXPECT_FALSE(HasBadFileName(fs, dir.Write("a.txt", "x")));
  EXPECT_FALSE(HasBadFileName(fs, dir.Native()));  // a folder passes
  EXPECT_TRUE(HasBadFileName(fs, dir.Native("gone.txt")));
  EXPECT_TRUE(HasBadFileName(fs, dir.Native("bad") + Text(1, u'\0') + u"name"));
  // Why, in the system's words, for the refusal to say.
  EXPECT_EQ(fs.StatError(dir.Native()), "");
  EXPECT_NE(fs.StatError(dir.Native("gone.txt")), "");
#ifndef _WIN32
  EXPECT_EQ(fs.StatError(dir.Native("gone.txt")), "No such file or directory");
#endif
}

TEST(RefusalTest, MessageTextAndStyle) {
  testing::FakeUi ui;
  // The refusal is shown as a notice with no caption, its lines separated by "\r\r".
  ShowRefusal(ui, u"C:\\x?.txt");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            u"C:\\x?.txt\r\rwas not added because it has bad characters in the filename.");
  EXPECT_EQ(ui.messages[0].kind, MessageKind::kNotice);
  EXPECT_EQ(ui.messages[0].caption, u"");
  EXPECT_EQ(RefusalMessage(u"/x.txt", "No such file or directory"),
            u"/x.txt\r\rwas not added because it has bad characters in the filename.\r\r"
            u"The system says: No such file or directory");
}

}  // namespace
}  // namespace dirloom
