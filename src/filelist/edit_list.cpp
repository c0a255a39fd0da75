/*
 * Handles three list gestures. Preview reads the selected entry's file through a StepRunner, so a
 * failed read is reported and gives nothing. Removal swallows every failure. Clearing reports its
 * failure under its own command role.
 */
#include <exception>

#include "create/read_text_file.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"

namespace dirloom {
namespace {

// The error report's line labels.
constexpr int kReadStep = 100;
constexpr int kClearStep = 100;

}  // namespace

std::optional<Text> PreviewSelected(ListCommandContext& context) {
  const std::optional<size_t> position = context.list.SelectedPosition();
  // With no selection, the pane keeps its text and nothing is reported.
  if (!position) return std::nullopt;
  StepRunner steps(context.reporter, CommandRole::kPreview);
  Text text;
  if (!steps.Run(kReadStep,
                 [&] { text = ReadTextFile(context.fs, context.list.ItemText(*position)); })) {
    return std::nullopt;
  }
  return text;
}

void RemoveSelected(FileList& list) {
  try {
    if (const std::optional<size_t> position = list.SelectedPosition()) list.Remove(*position);
  } catch (...) {
    // Removal gestures fail silently: the list stays as it was.
  }
}

void ClearList(ListCommandContext& context) {
  StepRunner steps(context.reporter, CommandRole::kClearList);
  steps.Run(kClearStep, [&] { context.list.Clear(); });
}

}  // namespace dirloom
