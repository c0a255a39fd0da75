#pragma once

#include <array>
#include <functional>
#include <optional>

#include "app/form/twips.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/text.h"

namespace dirloom {

// Seconds the splash stays on screen.
inline constexpr double kSplashSeconds = 4;

// How a window waits with its events flowing; tests put in one that takes no real time.
using Wait = std::function<void(double seconds)>;

// The numeric value of a stored text: its leading number, 0 when it has none.
double NumericValue(const Text& text);

// "ShowAgain" asks for the splash: it is 0, absent or no number.
bool SplashWanted(SettingsStore& settings);
// The check box's click: "1" when it is now ticked, "0" when not.
void SaveShowAgain(SettingsStore& settings, bool ticked);

// The picture: the first ordinary file in the Splash folder, if the file exists test passes
// for it.
std::optional<Text> SplashPicture(FileSystem& fs, const Text& program_folder);

struct TwipsLine {
  double x1, y1, x2, y2;
};

// Where the splash's parts go for a picture of a given natural size.
struct SplashGeometry {
  TwipsSize image;  // the picture control and the window alike: the picture, a white band below
  double check_top = 0;
  // The four lines: a frame along the left, top, right and bottom edges, one pixel wide,
  // in the window's text colour; what lies beyond the window is clipped.
  std::array<TwipsLine, 4> lines{};
};

SplashGeometry PlanSplash(TwipsSize picture);

// What the splash asks of its window; each toolkit's splash implements it.
class SplashWindow {
 public:
  virtual ~SplashWindow() = default;
  // Decodes the picture for the picture control; its natural size, or nothing when it is no picture
  // the toolkit can show (then there is no splash).
  virtual std::optional<TwipsSize> LoadPicture(const Text& path) = 0;
  virtual void SetCaption(const Text& caption) = 0;
  virtual void Arrange(const SplashGeometry& geometry) = 0;
  // Shows the window without making it modal, centred on the screen.
  virtual void ShowCentred() = 0;
  // Gives the check box the keyboard focus, so that Space ticks it.
  virtual void FocusShowAgain() = 0;
  virtual void Hide() = 0;
};

// SplashShow: unless the user asked not to see it or there is no picture, shows the splash
// for its seconds and hides it again. True when it was shown.
bool RunSplash(SplashWindow& window, FileSystem& fs, SettingsStore& settings,
               const Text& program_folder, const Wait& wait);

}  // namespace dirloom
