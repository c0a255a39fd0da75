#include "create/list_path.h"

#include <gtest/gtest.h>

namespace dirloom {
namespace {

#ifndef _WIN32
TEST(PathResolverTest, ListPathsBecomeHostPaths) {
  PathResolver resolver;
  resolver.MapDrive(u'c', u"/srv/c");
  struct Case {
    Text list_path;
    PathResolver::Status status;
    Text native;
  };
  const Case cases[] = {
      {u"C:\\test\\newfolder1", PathResolver::Status::kOk, u"/srv/c/test/newfolder1"},
      {u"c:\\a", PathResolver::Status::kOk, u"/srv/c/a"},
      {u"C:\\", PathResolver::Status::kOk, u"/srv/c/"},
      {u"C:", PathResolver::Status::kOk, u"/srv/c/"},
      {u"C:testnew", PathResolver::Status::kOk, u"/srv/c/testnew"},
      {u"C:\\a\\..\\..\\..\\etc", PathResolver::Status::kOk, u"/srv/c/etc"},  // stays on the drive
      {u"C:\\a\\.\\b\\", PathResolver::Status::kOk, u"/srv/c/a/b"},
      {u"D:\\a", PathResolver::Status::kUnmappedDrive, u""},
      {u"\\tmp\\x", PathResolver::Status::kOk, u"/tmp/x"},
      {u"relative\\x", PathResolver::Status::kOk, u"relative/x"},
      {u"\\\\server\\share", PathResolver::Status::kInvalid, u""},
      {Text(u"C:\\a\0b", 6), PathResolver::Status::kInvalid, u""},
  };
  // Resolved one by one, and all into one result as a run does, so that nothing one path
  // leaves behind (a longer native path, a reason) shows in the next.
  PathResolver::Result reused;
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      PathResolver::Result fresh;
      PathResolver::Result& result = pass == 0 ? fresh : reused;
      if (pass == 0) {
        fresh = resolver.Resolve(c.list_path);
      } else {
        resolver.Resolve(c.list_path, &reused);
      }
      EXPECT_EQ(result.status, c.status) << ToUtf8(c.list_path);
      EXPECT_EQ(result.native, c.native) << ToUtf8(c.list_path);
      EXPECT_EQ(result.reason.empty(), c.status == PathResolver::Status::kOk);
    }
  }
}

TEST(PathResolverTest, UnmappedDriveNamesTheFix) {
  PathResolver resolver;
  EXPECT_NE(resolver.Resolve(u"q:\\x").reason.find("--drive Q=DIR"), std::string::npos);
}
#else
TEST(PathResolverTest, ListPathsAreNativeUnlessTheirDriveIsMapped) {
  PathResolver resolver;
  resolver.MapDrive(u'c', u"D:\\srv\\c");
  resolver.MapDrive(u'E', u"D:\\");
  struct Case {
    Text list_path;
    Text native;
  };
  const Case cases[] = {
      {u"C:\\test\\newfolder1", u"D:\\srv\\c\\test\\newfolder1"},
      {u"c:/a", u"D:\\srv\\c\\a"},
      {u"C:\\a\\..\\..\\..\\windows", u"D:\\srv\\c\\windows"},  // stays on the drive
      {u"E:\\x\\", u"D:\\x"},
      {u"Q:\\a\\..\\b", u"Q:\\a\\..\\b"},  // unmapped: the system's own
      {u"\\\\server\\share", u"\\\\server\\share"},
      {u"relative\\x", u"relative\\x"},
  };
  for (const Case& c : cases) {
    const auto result = resolver.Resolve(c.list_path);
    EXPECT_EQ(result.status, PathResolver::Status::kOk) << ToUtf8(c.list_path);
    EXPECT_EQ(result.native, c.native) << ToUtf8(c.list_path);
  }
  EXPECT_EQ(resolver.Resolve(Text(u"C:\\a\0b", 6)).status, PathResolver::Status::kInvalid);
}
#endif

}  // namespace
}  // namespace dirloom
