/*
 * Tests PathResolver, which turns a path written in a list into a path on the host. On POSIX, the
 * first test maps drive letter c to a folder and sets a current folder. It then checks that each
 * list path gives the expected native path, or an unmapped or invalid status together with a
 * reason. A second test checks the wording of the unmapped-drive reason and a hint the caller can
 * supply. On Windows, the expected paths follow the system's own full-path rules, and paths on
 * unmapped drives are compared with what GetFullPathNameW returns.
 */
#include "create/list_path.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace dirloom {
namespace {

#ifndef _WIN32
// The mapped folder is written with a doubled and a closing separator, yet every expected path
// begins "/srv/c". The letter is given lowercase, yet it matches both "C:" and "c:".
TEST(PathResolverTest, ListPathsBecomeHostPaths) {
  PathResolver resolver;
  resolver.MapDrive(u'c', u"/srv//c/");
  resolver.SetCurrentFolder(u"/home/ann");
  struct Case {
    Text list_path;
    PathResolver::Status status;
    Text native;
  };
  // ".." never climbs above a drive's mapped folder, so "C:\a\..\..\..\etc" gives "/srv/c/etc". On
  // rooted and relative paths it stops at "/", so "..\..\..\rel" from "/home/ann" gives "/rel".
  // "C:testnew", with no separator after the colon, counts from the drive's folder, not the
  // current one.
  const Case cases[] = {
      {u"C:\\test\\newfolder1", PathResolver::Status::kOk, u"/srv/c/test/newfolder1"},
      {u"c:\\a", PathResolver::Status::kOk, u"/srv/c/a"},
      {u"C:\\", PathResolver::Status::kOk, u"/srv/c"},
      {u"C:", PathResolver::Status::kOk, u"/srv/c"},
      {u"C:testnew", PathResolver::Status::kOk, u"/srv/c/testnew"},
      {u"C:\\a\\..\\..\\..\\etc", PathResolver::Status::kOk, u"/srv/c/etc"},  // stays on the drive
      {u"C:\\a\\.\\b\\", PathResolver::Status::kOk, u"/srv/c/a/b"},
      {u"C:\\a\\b\\", PathResolver::Status::kOk, u"/srv/c/a/b"},  // no closing separator
      {u"rel/x/", PathResolver::Status::kOk, u"/home/ann/rel/x"},
      {u"D:\\a", PathResolver::Status::kUnmappedDrive, u""},
      {u"C:\\b\\a\\..", PathResolver::Status::kOk, u"/srv/c/b"},
      {u"\\tmp\\x", PathResolver::Status::kOk, u"/tmp/x"},
      {u"\\..\\tmp\\.\\\\x\\", PathResolver::Status::kOk, u"/tmp/x"},
      {u"relative\\x", PathResolver::Status::kOk, u"/home/ann/relative/x"},
      {u"..\\..\\..\\rel", PathResolver::Status::kOk, u"/rel"},
      {u".", PathResolver::Status::kOk, u"/home/ann"},
      {u"", PathResolver::Status::kInvalid, u""},
      {u"\\\\server\\share", PathResolver::Status::kInvalid, u""},
      {Text(u"C:\\a\0b", 6), PathResolver::Status::kInvalid, u""},
  };
  // Resolved one by one, and all into one result as a run does, so that nothing one path
  // leaves behind (a longer native path, a reason) shows in the next.
  PathResolver::Result reused;
  // Pass 0 uses the overload that returns a new result. Pass 1 fills one result reused across
  // every case, and a long native path is followed by shorter ones, such as
  // "/srv/c/test/newfolder1" then "/srv/c/a".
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
      // A reason is present exactly when the status is not kOk. In the reused pass, this checks
      // that a reason left by an unmapped or invalid case is cleared by the next case that
      // resolves.
      EXPECT_EQ(result.reason.empty(), c.status == PathResolver::Status::kOk);
    }
  }
}

TEST(PathResolverTest, UnmappedDriveNamesTheFixTheCallerGives) {
  PathResolver resolver;
  // The letter is shown uppercase though it was written "q:". With no hint set, the reason ends
  // after "folder".
  EXPECT_EQ(resolver.Resolve(u"q:\\x").reason, "drive Q: is not mapped to a folder");
  // The hint receives the letter in uppercase, as the expected "use Q" shows, and its text follows
  // "; " in the reason.
  resolver.SetUnmappedDriveHint([](char letter) { return std::string("use ") + letter; });
  EXPECT_EQ(resolver.Resolve(u"q:\\x").reason, "drive Q: is not mapped to a folder; use Q");
}
#else
TEST(PathResolverTest, ListPathsAreFullNativePathsAsTheSystemMakesThem) {
  PathResolver resolver;
  // E: is mapped to a drive root, and "E:\x\" becomes "D:\x" with no doubled separator.
  resolver.MapDrive(u'c', u"D:\\srv\\c");
  resolver.MapDrive(u'E', u"D:\\");
  resolver.SetCurrentFolder(u"D:\\work");
  struct Case {
    Text list_path;
    Text native;
  };
  const Case cases[] = {
      {u"C:\\test\\newfolder1", u"D:\\srv\\c\\test\\newfolder1"},
      {u"c:/a", u"D:\\srv\\c\\a"},
      {u"C:\\a\\..\\..\\..\\windows", u"D:\\srv\\c\\windows"},  // stays on the drive
      {u"E:\\x\\", u"D:\\x"},
      {u"Q:\\a\\..\\b", u"Q:\\b"},
      {u"Q:\\a.\\b. .", u"Q:\\a\\b"},              // dots and spaces that the system drops
      {u"Q:\\a. \\nul.txt", u"Q:\\a. \\nul.txt"},  // names it would refuse stay, to be refused
      {u"\\\\server\\share\\..\\x", u"\\\\server\\share\\x"},
      {u"relative\\..\\..\\x", u"D:\\x"},
      {u"\\rooted", u"D:\\rooted"},
  };
  for (const Case& c : cases) {
    const auto result = resolver.Resolve(c.list_path);
    EXPECT_EQ(result.status, PathResolver::Status::kOk) << ToUtf8(c.list_path);
    EXPECT_EQ(result.native, c.native) << ToUtf8(c.list_path);
  }
  // A NUL inside a path, and a server name with no share after it, are invalid here as well.
  EXPECT_EQ(resolver.Resolve(Text(u"C:\\a\0b", 6)).status, PathResolver::Status::kInvalid);
  EXPECT_EQ(resolver.Resolve(u"\\\\server").status, PathResolver::Status::kInvalid);

  // Paths on no mapped drive come out as the system's own full form of them.
  const PathResolver plain;
  for (const Text path : {u"Q:\\a\\..\\b", u"C:\\x\\.\\y", u"rel\\..\\..\\z", u"\\r\\a.",
                          u"C:\\T\\a.\\c", u"C:\\T\\sp . .", u"C:x\\y", u"C:/a//b"}) {
    wchar_t full[1024];
    // The length returned excludes the terminating null, so it sizes the expected Text exactly.
    // Every path here fits well within 1024 units.
    const DWORD length =
        GetFullPathNameW(reinterpret_cast<const wchar_t*>(path.c_str()), 1024, full, nullptr);
    EXPECT_EQ(plain.Resolve(path).native, Text(reinterpret_cast<const char16_t*>(full), length))
        << ToUtf8(path);
  }
}
#endif

}  // namespace
}  // namespace dirloom
