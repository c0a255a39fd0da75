#pragma once

#include <functional>
#include <optional>

#include "app/form/home_page.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace dirloom {

// What start-up asks of the main window; each toolkit's MainWindow implements it.
class StartupWindow {
 public:
  virtual ~StartupWindow() = default;
  // The window and its frames, labels, check boxes and option buttons take the system's
  // button-face colour, and the system's button-text colour for their captions.
  virtual void TakeButtonFaceColour() = 0;
  // Applies the skin file, a style sheet, to this window alone (not to other windows).
  virtual void ApplyStyleSheet(const Text& path) = 0;
  // Moves the window, by its outer size, to the middle of its screen.
  virtual void CenterOnScreen() = 0;
  virtual void SetCaption(const Text& caption) = 0;
  virtual void SetProgramIcon() = 0;
  // The custom pointer image, from a cursor file, with its hot spot.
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

// When the skin file lies beside the program: the button-face colours, then the skin.
// Without it nothing changes. True when the skin was applied.
bool ApplySkin(FileSystem& fs, const Text& program_folder, StartupWindow& window);

// The hand pointer's cursor file beside the program, if there is one.
std::optional<Text> HandPointerFile(FileSystem& fs, const Text& program_folder);

// The start-up sequence, before the window is first shown.
void StartUp(StartupWindow& window, const StartupContext& context);

}  // namespace dirloom
