#include "platform/folder_rules.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

const Text kPair = u"\U0001F600";  // four bytes of UTF-8, two units

Text Times(size_t count, TextView piece) {
  Text text;
  for (size_t i = 0; i < count; ++i) text += piece;
  return text;
}

// `start`, then names of 200 "a"s, until the path is `units` long.
Text LongPath(Text start, size_t units) {
  Text path = std::move(start);
  while (path.size() < units) {
    path += (path.size() - 1) % 201 == 200 ? u'\\' : u'a';
  }
  return path;
}

Text PosixLongPath(size_t bytes) {
  Text path = LongPath(u"/", bytes);
  for (char16_t& c : path) c = c == u'\\' ? u'/' : c;
  return path;
}

TEST(FolderRulesTest, PosixLimitsAtTheirEdges) {
  struct Case {
    Text path;
    const char* refusal;  // empty when the system would try
  };
  const char* const too_long = "File name too long";
  const Case cases[] = {
      {u"/" + Text(254, u'a'), ""},
      {u"/" + Text(255, u'a'), ""},
      {u"/" + Text(256, u'a'), too_long},
      {Text(255, u'a'), ""},
      {Text(256, u'a'), too_long},
      {u"/x/" + Text(255, u'a') + u"/b", ""},
      {u"/" + Times(127, u"\u00e9") + u"a", ""},  // two bytes each
      {u"/" + Times(128, u"\u00e9"), too_long},
      {u"/" + Times(85, u"\u0800"), ""},  // three bytes each
      {u"/" + Times(86, u"\u0800"), too_long},
      {u"/" + Times(63, kPair) + u"abc", ""},  // a pair is one four-byte character
      {u"/" + Times(64, kPair), too_long},
      {PosixLongPath(4095), ""},  // the closing NUL makes 4,096
      {PosixLongPath(4096), too_long},
      {PosixLongPath(4097), too_long},
      {PosixLongPath(4093) + u"\u00e9", ""},
      {PosixLongPath(4094) + u"\u00e9", too_long},
      {Text(u"/a\0b", 4), kNulInPath},
      {u"/a" + Text(1, char16_t{0xD800}) + u"b", kLoneSurrogateInPath},
      {u"/a" + Text(1, char16_t{0xDC00}), kLoneSurrogateInPath},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PosixFolderRefusal(c.path), c.refusal) << c.path.size() << " units";
  }
}

TEST(FolderRulesTest, WindowsPathsCountTheirExtendedPrefix) {
  // Past 247 units a path goes to the system as "\\?\C:\..." or "\\?\UNC\server\...":
  // four or six more units, of 32,767.
  struct Case {
    Text start;
    size_t units;
    bool refused;
  };
  const Case cases[] = {
      {u"C:\\", 32762, false},      {u"C:\\", 32763, false},       {u"C:\\", 32764, true},
      {u"C:\\", 32768, true},       {u"\\\\s\\h\\", 32760, false}, {u"\\\\s\\h\\", 32761, false},
      {u"\\\\s\\h\\", 32762, true}, {u"\\\\s\\h\\", 32763, true},
  };
  for (const Case& c : cases) {
    const Text path = LongPath(c.start, c.units);
    EXPECT_EQ(WindowsFolderRefusal(path).empty(), !c.refused)
        << ToUtf8(c.start) << " " << c.units << ": " << WindowsFolderRefusal(path);
  }
}

TEST(FolderRulesTest, WindowsPathsAreCheckedNameByName) {
  EXPECT_EQ(WindowsFolderRefusal(u"C:\\x\\con.txt\\y"),
            "the name \"con.txt\" names a device on Windows");
  EXPECT_EQ(WindowsFolderRefusal(u"C:\\x\\a\x01"),
            "the name \"a\\x01\" holds the control character U+0001, which Windows does not "
            "allow");
  // The drive, "." and ".." are the system's own; a NUL no name holds.
  EXPECT_EQ(WindowsFolderRefusal(u"C:\\a\\..\\.\\b"), "");
  EXPECT_EQ(WindowsFolderRefusal(u"\\\\server\\share\\a"), "");
  EXPECT_EQ(WindowsFolderRefusal(Text(u"C:\\a\0", 5)), kNulInPath);
}

}  // namespace
}  // namespace dirloom
