/*
 * Asks for a file extension and a folder, then appends the files of the folder's tree that match
 * "*.<extension>" through AppendFolderTree, showing the hourglass pointer meanwhile. The first
 * AddFolderFiles asks the questions and saves the answer in the settings. The second does the scan
 * alone and returns steps.reports().
 */
#include "filelist/add_folder.h"
#include "filelist/folder_scan.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"

namespace dirloom {
namespace {

// The error report's line labels.
constexpr int kAskExtensionStep = 100;
constexpr int kSaveExtensionStep = 104;
constexpr int kBrowseStep = 106;
constexpr int kHourglassStep = 110;
constexpr int kGatherStep = 114;
constexpr int kListStep = 120;
constexpr int kAppendStep = 128;
constexpr int kPointerBackStep = 132;

// Puts the default pointer back should the scan end by an unforeseen exception.
class HourglassScope {
 public:
  explicit HourglassScope(Ui& ui) : ui_(ui) {}
  // Restores the default pointer only while still armed, that is when the scan left through an
  // exception before Disarm was reached.
  ~HourglassScope() {
    if (!armed_) return;
    try {
      ui_.SetMousePointer(PointerKind::kDefault);
    } catch (...) {
      // The exception already on its way matters more than the pointer.
    }
  }
  void Disarm() { armed_ = false; }
  HourglassScope(const HourglassScope&) = delete;
  HourglassScope& operator=(const HourglassScope&) = delete;

 private:
  Ui& ui_;
  bool armed_ = true;
};

}  // namespace

void AddFolderFiles(ListCommandContext& context) {
  StepRunner steps(context.reporter, CommandRole::kAddFolderFiles);
  Text answer;
  steps.Run(kAskExtensionStep,
            [&] { answer = context.ui.InputBox(kExtensionPrompt, kExtensionDefault); });
  // An empty answer ends the command before the settings are touched.
  if (answer.empty()) return;
  steps.Run(kSaveExtensionStep,
            [&] { context.settings.Save(kSettingsApp, kSettingsSection, kExtensionKey, answer); });
  Text folder;
  steps.Run(kBrowseStep, [&] { folder = BrowseFolder(context.ui, kFolderPrompt); });
  if (folder.empty()) return;
  AddFolderFiles(context, folder, answer);
}

int AddFolderFiles(ListCommandContext& context, const Text& folder, const Text& answer) {
  StepRunner steps(context.reporter, CommandRole::kAddFolderFiles);
  HourglassScope hourglass(context.ui);
  steps.Run(kHourglassStep, [&] { context.ui.SetMousePointer(PointerKind::kHourglass); });
  const FolderScan scan{u"*." + answer, /*root_fix=*/true, kGatherStep, kListStep, kAppendStep};
  AppendFolderTree(
      context.fs, [&] { context.ui.ProcessEvents(); }, context.list, steps, folder, scan);
  steps.Run(kPointerBackStep, [&] { context.ui.SetMousePointer(PointerKind::kDefault); });
  // Disarmed only after the pointer step, so the destructor does not set the pointer a second
  // time.
  hourglass.Disarm();
  return steps.reports();
}

}  // namespace dirloom
