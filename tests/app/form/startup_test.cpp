/*
 * Checks the order of StartUp's window and shell calls, recorded as one bar-joined log, for each
 * mix of skin file, hand pointer file and random draw. Paths in the expected log are written as
 * {name} placeholders and replaced with the case's temporary paths before the comparison. The
 * second test pins the file URL built for the help page's About part.
 */
#include "app/form/startup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/native_file_system.h"
#include "support/scripted_random.h"
#include "support/temp_dir.h"

namespace dirloom::testing {
namespace {

// A window and shell that write every call start-up makes into one log.
class RecordingWindow : public StartupWindow, public Shell {
 public:
  void TakeButtonFaceColour() override { Note("face"); }
  void ApplyStyleSheet(const Text& path) override { Note("sheet " + ToUtf8(path)); }
  void CenterOnScreen() override { Note("center"); }
  void SetCaption(const Text& caption) override { Note("caption " + ToUtf8(caption)); }
  void SetProgramIcon() override { Note("icon"); }
  void SetPointerImage(const Text& file) override { Note("pointer " + ToUtf8(file)); }
  void SplashShow() override { Note("splash"); }
  void SetPreviewText(const Text& text) override { Note("preview [" + ToUtf8(text) + "]"); }
  void AddListColumn(TextView heading, double width) override {
    Note("column " + ToUtf8(heading) + " " + std::to_string(static_cast<int>(width)));
  }

  bool Open(const Text& target, const Text&) override {
    Note("open " + ToUtf8(target));
    return true;
  }

  std::string log;

 private:
  // Calls are joined with "|" and no leading bar, so the first call starts the log.
  void Note(const std::string& call) { log += (log.empty() ? "" : "|") + call; }
};

TEST(StartupTest, StartUpRunsItsStepsInOrder) {
  struct Case {
    std::string_view skin;  // what lies at x/o.cjs: "file", "folder" or nothing ("")
    bool hand;
    double draw;
    std::string before_center;
    std::string between_icon_and_splash;
  };
  // A draw of 0.06 opens the home page after the icon, while 0.07 opens nothing.
  const Case cases[] = {
      {"", false, 0.5, "", ""},
      {"folder", false, 0.5, "", ""},  // a folder of that name is no skin
      {"file", false, 0.5, "face|sheet {x/o.cjs}|", ""},
      {"", true, 0.5, "", "|pointer {HAND-M.CUR}"},
      {"", false, 0.06, "", "|open {home}"},  // drawn number 7: the home page
      {"", false, 0.07, "", ""},
  };
  for (const Case& c : cases) {
    TempDir folder;
    // Only a regular file at x/o.cjs counts as a skin: it adds the face colour and the style sheet
    // before centring.
    if (c.skin == "file") folder.Write("x/o.cjs", "sheet");
    if (c.skin == "folder") folder.MakeFolder("x/o.cjs");
    if (c.hand) folder.Write("HAND-M.CUR", "cursor");
    NativeFileSystem fs;
    RecordingWindow window;
    ScriptedRandom random(c.draw);
    const Text program_folder = folder.Native();
    // The clock lambda's 12345 is the value the random source must be seeded with, exactly once.
    StartUp(window, {fs, window, program_folder, random, [] { return 12345L; }});

    std::string expected = c.before_center + "center|caption Dirloom|icon" +
                           c.between_icon_and_splash +
                           "|splash|preview []|column Text File(s) 7000";
    const auto fill = [&](const std::string& name, const std::string& path) {
      const std::string key = "{" + name + "}";
      // Replaces every occurrence of the key, not just the first.
      for (size_t at; (at = expected.find(key)) != std::string::npos;) {
        expected.replace(at, key.size(), path);
      }
    };
    fill("x/o.cjs", ToUtf8(folder.Native("x/o.cjs")));
    fill("HAND-M.CUR", ToUtf8(folder.Native("HAND-M.CUR")));
    fill("home", ToUtf8(HomePageAddress(program_folder)));
    EXPECT_EQ(window.log, expected);
    EXPECT_EQ(random.seeds, std::vector<long>{12345});
  }
}

TEST(StartupTest, TheHomePageIsTheHelpPagesAboutPart) {
  // Folder names are percent-encoded as UTF-8 bytes (é becomes %C3%A9), with the space, # and %
  // escaped, and the backslash too outside Windows. A root folder adds no extra slash, and a UNC
  // share puts its server in the host part.
  const std::pair<Text, Text> cases[] = {
#ifdef _WIN32
      {u"C:\\Program Files\\Dirloom", u"file:///C:/Program%20Files/Dirloom/Help/index.html#About"},
      {u"C:\\", u"file:///C:/Help/index.html#About"},
      {u"\\\\srv\\apps\\Dirloom", u"file://srv/apps/Dirloom/Help/index.html#About"},
#else
      {u"/opt/Dirloom", u"file:///opt/Dirloom/Help/index.html#About"},
      {u"/", u"file:///Help/index.html#About"},
      {u"/tmp/a b/#1/%/caf\u00e9/(x)\\",
       u"file:///tmp/a%20b/%231/%25/caf%C3%A9/(x)%5C/Help/index.html#About"},
#endif
  };
  for (const auto& [folder, address] : cases) EXPECT_EQ(HomePageAddress(folder), address);
}

}  // namespace
}  // namespace dirloom::testing
