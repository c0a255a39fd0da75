/*
 * Lets the user pick files in the file dialog and appends each path to the list exactly as the
 * dialog gave it, unless HasBadFileName rejects it; a rejected path gets a refusal that carries
 * the file system's stat error instead. Every action runs through StepRunner under its own label
 * for the error report.
 */
#include <vector>

#include "filelist/list_commands.h"
#include "filelist/list_rules.h"
#include "platform/error_report.h"

namespace dirloom {
namespace {

// The error report's line labels.
constexpr int kPickStep = 108;
constexpr int kAppendOneStep = 120;
constexpr int kRefuseOneStep = 122;
constexpr int kAppendEachStep = 138;
constexpr int kRefuseEachStep = 140;

}  // namespace

void AddTextFiles(ListCommandContext& context) {
  StepRunner steps(context.reporter, CommandRole::kAddTextFiles);
  const PickFilesRequest request{kAddFilesDialogTitle, {{u"All Files (*.*)", {u"*.*"}}}, true};
  std::vector<Text> picked;
  steps.Run(kPickStep, [&] { picked = context.ui.PickFiles(request); });
  // A single pick uses its own labels, so the report tells it apart from a pick of several;
  // picking nothing appends nothing.
  if (picked.size() == 1) {
    // One file: appended exactly as the dialog gave it.
    const Text& path = picked[0];
    if (!HasBadFileName(context.fs, path)) {
      steps.Run(kAppendOneStep, [&] { context.list.Append(path); });
    } else {
      steps.Run(kRefuseOneStep, [&] { ShowRefusal(context.ui, path, context.fs.StatError(path)); });
    }
    return;
  }
  for (const Text& path : picked) {
    if (!HasBadFileName(context.fs, path)) {
      steps.Run(kAppendEachStep, [&] { context.list.Append(path); });
    } else {
      steps.Run(kRefuseEachStep,
                [&] { ShowRefusal(context.ui, path, context.fs.StatError(path)); });
    }
  }
}

}  // namespace dirloom
