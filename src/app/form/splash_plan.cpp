#include "app/form/splash_plan.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/companions.h"
#include "app/form/layout.h"
#include "platform/file_queries.h"
#include "platform/native_path.h"
#include "platform/ui.h"

namespace dirloom {
namespace {

// The white band below the picture, the check box's gap above the window's lower edge and
// the lines' inset from the right and lower edges, in twips.
constexpr double kBandHeight = 300;
constexpr double kCheckAboveBottom = 20;
constexpr double kLineInset = 10;
// How far the lines reach: past the window's edges, which clip them.
constexpr double kLineReach = 10000;

}  // namespace

double NumericValue(const Text& text) {
  const std::string utf8 = ToUtf8(text);
  char* end = nullptr;
  const double value = std::strtod(utf8.c_str(), &end);
  return end == utf8.c_str() ? 0 : value;
}

bool SplashWanted(SettingsStore& settings) {
  return NumericValue(settings.Get(kSettingsApp, kSettingsSection, kShowAgainKey, u"0")) == 0;
}

void SaveShowAgain(SettingsStore& settings, bool ticked) {
  settings.Save(kSettingsApp, kSettingsSection, kShowAgainKey, ticked ? u"1" : u"0");
}

std::optional<Text> SplashPicture(FileSystem& fs, const Text& program_folder) {
  const Text folder = SplashFolder(program_folder);
  const auto name = FirstOrdinaryFile(fs, JoinNative(folder, u"*.*"));
  if (!name) return std::nullopt;
  Text path = JoinNative(folder, *name);
  if (!FileExists(fs, path)) return std::nullopt;
  return path;
}

SplashGeometry PlanSplash(TwipsSize picture) {
  const double w = picture.width;
  const double h = picture.height + kBandHeight;
  const double check_height = FindControl(SplashLayout(), ControlId::kShowAgain).rect.height;
  // A picture larger than the lines reach still gets its whole frame.
  const double reach = std::max({kLineReach, w, h});
  SplashGeometry geometry;
  geometry.image = {w, h};
  geometry.check_top = h - check_height - kCheckAboveBottom;
  geometry.lines = {{{0, 0, 0, reach},
                     {0, 0, reach, 0},
                     {w - kLineInset, 0, w - kLineInset, reach},
                     {0, h - kLineInset, reach, h - kLineInset}}};
  return geometry;
}

bool RunSplash(SplashWindow& window, FileSystem& fs, SettingsStore& settings,
               const Text& program_folder, const Wait& wait) {
  if (!SplashWanted(settings)) return false;
  const auto picture = SplashPicture(fs, program_folder);
  if (!picture) return false;
  const auto size = window.LoadPicture(*picture);
  if (!size) return false;
  window.SetCaption(kAppTitle);
  window.Arrange(PlanSplash(*size));
  window.ShowCentred();
  // The one choice the splash offers is made by keyboard as well as by mouse.
  window.FocusShowAgain();
  wait(kSplashSeconds);
  window.Hide();
  return true;
}

}  // namespace dirloom
