#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/form/error_report_box.h"
#include "app/form/home_page.h"
#include "app/form/layout.h"
#include "app/form/splash_plan.h"
#include "filelist/file_list.h"
#include "filelist/list_commands.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/ui.h"

namespace dirloom {

// What the main window works with. The optional members default to the real thing.
struct MainWindowContext {
  FileSystem& fs;
  SettingsStore& settings;
  Shell& shell;
  Text program_folder;
  RandomSource* random = nullptr;
  std::function<long()> seconds_since_midnight = SecondsSinceMidnight;
  Wait splash_wait{};  // empty: the window's own wait, with its events flowing
  Ui* ui = nullptr;    // null: the window's own boxes and dialogs
};

// What every control and gesture of the main window does, whatever the toolkit draws it
// with: a window makes its widgets from the layout and forwards their events here.
class MainWindowController {
 public:
  // `show_preview` puts a text into the preview pane.
  MainWindowController(const MainWindowContext& context, Ui& ui, FileList& list,
                       std::function<void(const Text&)> show_preview);

  RandomSource& random() { return *random_; }

  // A button was pressed: its command runs. Any other control does nothing.
  void Click(ControlId control);
  // A click on the list previews the selected entry.
  void ListClicked();
  // A double-click on the list, or the Delete key with or without Shift, Ctrl or Alt,
  // removes the selected entry.
  void RemoveGesture();
  // Files and folders dropped on the list.
  void Dropped(const std::vector<Text>& paths);
  // The pointer moved over a control that asks for `cue`; the hourglass stays while a
  // command holds it.
  void PointerOver(std::optional<PointerKind> cue);

 private:
  // A failure that gets out of a command is told, and the window goes on.
  void Guarded(const std::function<void()>& handler);
  ListCommandContext ListContext();

  const MainWindowContext& context_;
  Ui& ui_;
  ErrorReportBox reporter_;  // the commands' failed steps, as the window reports them
  FileList& list_;
  std::function<void(const Text&)> show_preview_;
  std::unique_ptr<StdRandomSource> own_random_;
  RandomSource* random_;
};

// The splash's check box: the choice is stored at once and counts from the next start; a
// store that fails is told.
void ShowAgainClicked(SettingsStore& settings, Ui& ui, bool ticked);

}  // namespace dirloom
