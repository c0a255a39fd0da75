/*
 * Tests the splash plan. PlanSplash sizes the window and its frame lines from the picture.
 * RunSplash uses the stored setting and the Splash folder to decide whether to load, show, wait
 * and hide. A recording window logs each call, so the whole order can be compared as one string.
 */
#include "app/form/splash_plan.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/native_file_system.h"
#include "support/fake_settings.h"
#include "support/temp_dir.h"

namespace dirloom::testing {
namespace {

// Writes every call of the splash into one log; a picture "loads" unless it is named bad.
class RecordingSplash : public SplashWindow {
 public:
  std::optional<TwipsSize> LoadPicture(const Text& path) override {
    // Only the name after the last slash or backslash is logged, so the log does not depend on the
    // temporary folder.
    log += "load " + ToUtf8(path.substr(path.find_last_of(u"/\\") + 1)) + "|";
    if (path.find(u"bad") != Text::npos) return std::nullopt;
    return TwipsSize{4500, 3000};
  }
  void SetCaption(const Text& caption) override { log += "caption " + ToUtf8(caption) + "|"; }
  void Arrange(const SplashGeometry& geometry) override {
    log += "arrange " + std::to_string(static_cast<int>(geometry.check_top)) + "|";
  }
  void ShowCentred() override { log += "show|"; }
  void FocusShowAgain() override { log += "focus|"; }
  // Hide adds no trailing bar, and it is the last call of a full showing, so a log ends in "hide"
  // only when the splash was shown.
  void Hide() override { log += "hide"; }
  std::string log;
};

Text StoredShowAgain(FakeSettings& settings) {
  // The "(none)" default tells an absent key apart from any stored value.
  return settings.Get(u"Kestrova", u"Dirloom", u"ShowAgain", u"(none)");
}

TEST(SplashPlanTest, FramesThePictureWithABandAndTheCheckBoxAtTheBottom) {
  // The picture 4500 by 3000 twips: a window 4500 by 3300, the check box's top at
  // 3300 - 375 - 20.
  const SplashGeometry geometry = PlanSplash({4500, 3000});
  EXPECT_EQ(geometry.image.width, 4500);
  EXPECT_EQ(geometry.image.height, 3300);
  EXPECT_EQ(geometry.check_top, 2905);
  const double expected[4][4] = {
      {0, 0, 0, 10000}, {0, 0, 10000, 0}, {4490, 0, 4490, 10000}, {0, 3290, 10000, 3290}};
  for (size_t i = 0; i < 4; ++i) {
    const TwipsLine& line = geometry.lines[i];
    EXPECT_EQ((std::vector<double>{line.x1, line.y1, line.x2, line.y2}),
              (std::vector<double>(expected[i], expected[i] + 4)))
        << "Line" << i + 1;
  }
  // A picture larger than the lines reach still gets its whole frame.
  const SplashGeometry large = PlanSplash({12000, 11000});
  // For a 12000 by 11000 picture, the left and bottom lines must reach at least the window's
  // height and width, past the usual 10000.
  EXPECT_GE(large.lines[0].y2, large.image.height);
  EXPECT_GE(large.lines[3].x2, large.image.width);
}

TEST(SplashPlanTest, ShowsUnlessHiddenByTheSettingOrWithoutAPicture) {
  struct Case {
    const char16_t* show_again;  // null: never stored
    const char* picture;         // under Splash/, null: no Splash folder
    std::string log;
  };
  // A missing, zero or non-numeric setting shows the splash, and other numbers such as " 2" or
  // "-1" hide it before anything is loaded. Without a Splash folder nothing is called at all, and
  // a picture that fails to load stops right after the load.
  const Case cases[] = {
      {nullptr, "a.png", "load a.png|caption Dirloom|arrange 2905|show|focus|wait 4|hide"},
      {u"0", "a.png", "load a.png|caption Dirloom|arrange 2905|show|focus|wait 4|hide"},
      {u"no number", "a.png", "load a.png|caption Dirloom|arrange 2905|show|focus|wait 4|hide"},
      {u"1", "a.png", ""},
      {u" 2", "a.png", ""},
      {u"-1", "a.png", ""},
      {nullptr, nullptr, ""},
      {nullptr, "bad.png", "load bad.png|"},  // no picture the toolkit can show
  };
  for (const Case& c : cases) {
    TempDir folder;
    if (c.picture != nullptr) folder.Write(std::string("Splash/") + c.picture, "x");
    NativeFileSystem fs;
    FakeSettings settings;
    if (c.show_again != nullptr) settings.Save(u"Kestrova", u"Dirloom", u"ShowAgain", c.show_again);
    RecordingSplash splash;
    const bool shown = RunSplash(splash, fs, settings, folder.Native(), [&](double seconds) {
      splash.log += "wait " + std::to_string(static_cast<int>(seconds)) + "|";
    });
    EXPECT_EQ(splash.log, c.log) << (c.picture ? c.picture : "-");
    // The returned flag must agree with whether the log reached hide.
    EXPECT_EQ(shown, c.log.ends_with("hide"));
    // Showing writes nothing.
    EXPECT_EQ(StoredShowAgain(settings), c.show_again ? Text(c.show_again) : u"(none)");
  }
}

}  // namespace
}  // namespace dirloom::testing
