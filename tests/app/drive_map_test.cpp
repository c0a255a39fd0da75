#include "app/drive_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/native_file_system.h"
#include "support/fake_settings.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

#ifndef _WIN32  // Windows paths are native: there is no drive map
// Each drive of the settings either maps its paths under its folder or makes them fail
// with a reason that names the folder and why it cannot be used.
TEST(DriveMapTest, SettingsMapDrivesOrSayWhyNot) {
  testing::TempDir home;
  const std::string saved_home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  setenv("HOME", home.path().c_str(), 1);
  home.MakeFolder("d-drive");
  const Text file = home.Write("f-file", "x");
  testing::FakeSettings settings;
  const auto set = [&](const char16_t* letter, const Text& folder) {
    settings.Save(kSettingsApp, u"Drives", letter, folder);
  };
  set(u"C", home.Native());
  set(u"d", u"~/d-drive");
  set(u"E", u"~/edrive");
  set(u"F", file);
  set(u"G", u"relative");
  NativeFileSystem fs;
  const PathResolver resolver = DriveMapFromSettings(settings, fs);
  setenv("HOME", saved_home.c_str(), 1);

  struct Case {
    const char16_t* path;
    Text native;         // when it resolves
    std::string reason;  // when it does not
  };
  const std::string hint = "; map it in the settings file, section [Drives], as ";
  const Case cases[] = {
      {u"C:\\a", home.Native("a"), ""},
      {u"D:\\x", home.Native("d-drive/x"), ""},
      {u"E:\\x", u"",
       "drive E: is mapped to ~/edrive, which is not a folder (No such file or "
       "directory)" +
           hint + "E=/path"},
      {u"F:\\x", u"",
       "drive F: is mapped to " + ToUtf8(file) + ", which is not a folder (it is a file)" + hint +
           "F=/path"},
      {u"G:\\x", u"",
       "drive G: is mapped to relative, which is not a full path: write one "
       "that starts with / or ~/" +
           hint + "G=/path"},
      {u"H:\\x", u"", "drive H: is not mapped to a folder" + hint + "H=/path"},
  };
  for (const Case& c : cases) {
    const auto result = resolver.Resolve(c.path);
    EXPECT_EQ(result.native, c.native) << ToUtf8(c.path);
    EXPECT_EQ(result.reason, c.reason) << ToUtf8(c.path);
  }
}
#endif

}  // namespace
}  // namespace dirloom
