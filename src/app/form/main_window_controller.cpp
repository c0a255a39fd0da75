/*
 * Turns the main window's clicks, gestures, drops and pointer moves into the list and folder
 * commands. Each command runs inside a guard that shows any escaping exception as a warning box,
 * so the window carries on. The controller holds references to the context, the Ui and the file
 * list, which must outlive it, and keeps its own random source only when the context gives none.
 */
#include "app/form/main_window_controller.h"

#include <exception>

#include "app/companions.h"
#include "app/start_creating.h"
#include "create/format_guidance.h"
#include "platform/failure.h"

namespace dirloom {
namespace {

void TellFailure(Ui& ui, const std::exception& error) {
  const auto* failure = dynamic_cast<const Failure*>(&error);
  // A Failure is shown by its own description; any other exception by its what() text, read as
  // UTF-8.
  ui.MessageBox(failure != nullptr ? failure->description() : FromUtf8(error.what()),
                MessageKind::kWarning);
}

}  // namespace

MainWindowController::MainWindowController(const MainWindowContext& context, Ui& ui, FileList& list,
                                           std::function<void(const Text&)> show_preview)
    : context_(context),
      ui_(ui),
      reporter_(ui),
      list_(list),
      show_preview_(std::move(show_preview)) {
  if (context_.random == nullptr) own_random_ = std::make_unique<StdRandomSource>();
  // own_random_ is set first so that random_ can point at it; the pointer stays valid as long as
  // this controller lives.
  random_ = context_.random != nullptr ? context_.random : own_random_.get();
}

ListCommandContext MainWindowController::ListContext() {
  return ListCommandContext{context_.fs,
                            ui_,
                            reporter_,
                            context_.shell,
                            context_.settings,
                            list_,
                            context_.program_folder};
}

void MainWindowController::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // Telling the failure can itself throw, and the guard lets nothing escape from the handler.
    try {
      TellFailure(ui_, error);
    } catch (...) {
      // Nothing is left to tell it with.
    }
  }
}

void MainWindowController::Click(ControlId control) {
  Guarded([&] {
    auto list = ListContext();
    switch (control) {
      case ControlId::kHelp:
        return ShowFormatGuidance(ui_, reporter_, context_.shell,
                                  HelpPagePath(context_.program_folder));
      case ControlId::kStartCreating:
        // Start Creating and Help take their parts one by one rather than through the list
        // context.
        StartCreatingFolders(list_, context_.fs, context_.settings, ui_, reporter_, context_.shell,
                             context_.program_folder);
        return;
      case ControlId::kAddFolderFiles:
        return AddFolderFiles(list);
      case ControlId::kAddFiles:
        return AddTextFiles(list);
      case ControlId::kClearList:
        return ClearList(list);
      case ControlId::kLoadSamples:
        return LoadSamples(list);
      // The list, frame, preview and splash controls have no click command.
      default:
        return;
    }
  });
}

void MainWindowController::ListClicked() {
  Guarded([&] {
    auto list = ListContext();
    if (const auto text = PreviewSelected(list)) show_preview_(*text);
  });
}

void MainWindowController::RemoveGesture() {
  Guarded([&] { RemoveSelected(list_); });
}

void MainWindowController::Dropped(const std::vector<Text>& paths) {
  Guarded([&] {
    auto list = ListContext();
    DropPaths(list, paths);
  });
}

void MainWindowController::PointerOver(std::optional<PointerKind> cue) {
  // With no cue, or with an hourglass set by a running command, the pointer stays as it is.
  if (!cue || ui_.MousePointer() == PointerKind::kHourglass) return;
  ui_.SetMousePointer(*cue);
}

void ShowAgainClicked(SettingsStore& settings, Ui& ui, bool ticked) {
  try {
    SaveShowAgain(settings, ticked);
  } catch (const std::exception& error) {
    TellFailure(ui, error);
  }
}

}  // namespace dirloom
