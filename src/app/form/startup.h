#pragma once

#include <functional>
#include <optional>

#include "app/form/home_page.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace dirloom {

// Option flag of the skin engine: the skin styles only the windows it is applied to (and
// their dialogs), not the whole application.
inline constexpr long kSkinOptionWindowScope = 0x1;

// The skin engine as start-up drives it: load, option flags, the two switches; applying the
// skin to the window is the window's own last step (StartupWindow::ApplySkinToWindow).
class SkinEngine {
 public:
  virtual ~SkinEngine() = default;
  // Loads the skin file; `ini_name` names a variant within it ("" for the whole file). False
  // when the file cannot be read.
  virtual bool LoadSkin(const Text& path, const Text& ini_name) = 0;
  virtual long Options() const = 0;
  virtual void SetOptions(long options) = 0;
  // Skinning on or off; off, applying does nothing.
  virtual void SetEnabled(bool enabled) = 0;
  // Re-style the window's controls at once when applying, so the skin shows before the
  // window first appears.
  virtual void SetPolishAtOnce(bool polish) = 0;
};

// What start-up asks of the main window; each toolkit's Form1 implements it.
class StartupWindow {
 public:
  virtual ~StartupWindow() = default;
  // The window and its frames, labels, check boxes and option buttons take the system's
  // button-face colour, and the system's button-text colour for their captions.
  virtual void TakeButtonFaceColour() = 0;
  virtual SkinEngine& Skin() = 0;
  virtual void ApplySkinToWindow() = 0;
  // Moves the window, by its outer size, to the middle of its screen.
  virtual void CenterOnScreen() = 0;
  virtual void SetCaption(const Text& caption) = 0;
  virtual void SetProgramIcon() = 0;
  // The image that pointer kind 99 shows, from a cursor file, with its hot spot.
  virtual void SetPointerImage(const Text& cursor_file) = 0;
  // Shows the splash for its seconds, or not at all; returns when it is hidden.
  virtual void SplashShow() = 0;
  virtual void SetPreviewText(const Text& text) = 0;
  virtual void AddListColumn(TextView heading, double width_twips) = 0;
};

struct StartupContext {
  FileSystem& fs;
  Shell& shell;
  const Text& program_folder;
  RandomSource& random;
  std::function<long()> seconds_since_midnight;
  Ui* ui = nullptr;  // tells the user when the home page could not be opened
};

// When the skin file lies beside the program: the button-face colours, then the skin
// engine's five calls. Without it nothing changes. True when the skin was applied.
bool ApplySkin(FileSystem& fs, const Text& program_folder, StartupWindow& window);

// The hand pointer's cursor file beside the program, if there is one.
std::optional<Text> HandPointerFile(FileSystem& fs, const Text& program_folder);

// Form_Load: the start-up sequence, before the window is first shown.
void FormLoad(StartupWindow& window, const StartupContext& context);

}  // namespace dirloom
