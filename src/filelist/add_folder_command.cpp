#include "filelist/add_folder.h"
#include "filelist/folder_scan.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"

namespace dirloom {
namespace {

constexpr char16_t kLocation[] = u"PushButton3_Click";

// Puts the default pointer back should the scan end by an unforeseen exception.
class HourglassScope {
 public:
  explicit HourglassScope(Ui& ui) : ui_(ui) {}
  ~HourglassScope() {
    if (!armed_) return;
    try {
      ui_.SetMousePointer(kPointerDefault);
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

void PushButton3Click(ListCommandContext& context) {
  StepRunner steps(context.ui, kLocation);
  Text answer;
  steps.Run(100, [&] { answer = context.ui.InputBox(kExtensionPrompt, kExtensionDefault); });
  if (answer.empty()) return;
  steps.Run(104,
            [&] { context.settings.Save(kSettingsApp, kSettingsSection, kExtensionKey, answer); });
  Text folder;
  steps.Run(106, [&] { folder = BrowseFolder(context.ui, kFolderPrompt); });
  if (folder.empty()) return;
  AddFolderFiles(context, folder, answer);
}

int AddFolderFiles(ListCommandContext& context, const Text& folder, const Text& answer) {
  StepRunner steps(context.ui, kLocation);
  HourglassScope hourglass(context.ui);
  steps.Run(110, [&] { context.ui.SetMousePointer(kPointerHourglass); });
  const FolderScan scan{u"*." + answer, /*root_fix=*/true, /*gather_label=*/114,
                        /*list_label=*/120, /*append_label=*/128};
  AppendFolderTree(context.fs, context.ui, context.list, steps, folder, scan);
  steps.Run(132, [&] { context.ui.SetMousePointer(kPointerDefault); });
  hourglass.Disarm();
  return steps.reports();
}

}  // namespace dirloom
