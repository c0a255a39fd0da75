/*
 * Runs the main window's start-up steps in a fixed order. The optional skin comes first, then
 * centring, caption and icon, and the hand pointer. The chance of opening the home page and the
 * splash follow, then the empty preview and the list's column.
 */
#include "app/form/startup.h"

#include "app/companions.h"
#include "app/form/layout.h"
#include "platform/file_queries.h"
#include "platform/ui.h"

namespace dirloom {

bool ApplySkin(FileSystem& fs, const Text& program_folder, StartupWindow& window) {
  const Text path = SkinPath(program_folder);
  // Present when a listing of the exact path returns it as an ordinary file.
  if (!FirstOrdinaryFile(fs, path)) return false;
  window.TakeButtonFaceColour();
  window.ApplyStyleSheet(path);
  return true;
}

std::optional<Text> HandPointerFile(FileSystem& fs, const Text& program_folder) {
  Text path = HandPointerPath(program_folder);
  if (!FileExists(fs, path)) return std::nullopt;
  return path;
}

void StartUp(StartupWindow& window, const StartupContext& context) {
  // The results of ApplySkin and of the home-page draw are not used; start-up goes on either way.
  ApplySkin(context.fs, context.program_folder, window);
  window.CenterOnScreen();
  window.SetCaption(kAppTitle);
  window.SetProgramIcon();
  if (const auto hand = HandPointerFile(context.fs, context.program_folder)) {
    window.SetPointerImage(*hand);
  }
  OpenHomePageAtRandom(context.random, context.seconds_since_midnight(), context.shell,
                       HomePageAddress(context.program_folder), context.ui);
  // SplashShow returns only once the splash is hidden, so the preview and the column are set after
  // it.
  window.SplashShow();
  window.SetPreviewText(Text());
  window.AddListColumn(kListColumnHeading, kListColumnWidth);
}

}  // namespace dirloom
