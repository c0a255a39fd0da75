#include <exception>

#include "create/read_text_file.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"

namespace dirloom {

std::optional<Text> PreviewSelected(ListCommandContext& context) {
  const std::optional<size_t> position = context.list.SelectedPosition();
  if (!position) return std::nullopt;
  StepRunner steps(context.ui, u"ListView1_Click");
  Text text;
  if (!steps.Run(100, [&] { text = ReadTextFile(context.fs, context.list.ItemText(*position)); })) {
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

void PushButton5Click(ListCommandContext& context) {
  StepRunner steps(context.ui, u"PushButton5_Click");
  steps.Run(100, [&] { context.list.Clear(); });
}

}  // namespace dirloom
