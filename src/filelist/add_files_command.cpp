#include <vector>

#include "filelist/list_commands.h"
#include "filelist/list_rules.h"
#include "platform/error_report.h"
#include "platform/native_path.h"

namespace dirloom {
namespace {

// Every part between NUL characters, empty parts included.
std::vector<Text> SplitAtNul(const Text& text) {
  std::vector<Text> parts;
  size_t start = 0;
  while (true) {
    const size_t nul = text.find(u'\0', start);
    parts.push_back(text.substr(start, nul == Text::npos ? Text::npos : nul - start));
    if (nul == Text::npos) return parts;
    start = nul + 1;
  }
}

}  // namespace

void PushButton4Click(ListCommandContext& context) {
  StepRunner steps(context.ui, u"PushButton4_Click");
  OpenFileDialogRequest request;
  request.file_name.clear();
  request.flags = kAddFilesDialogFlags;
  request.title = kAddFilesDialogTitle;
  request.filter = kAddFilesDialogFilter;
  Text result;
  steps.Run(108, [&] { result = context.ui.OpenFileDialog(request); });
  if (result.empty()) return;  // cancelled
  const std::vector<Text> parts = SplitAtNul(result);

  if (parts.size() == 1) {
    // One file: appended exactly as the dialog gave it.
    const Text& path = parts[0];
    if (!HasBadFileName(context.fs, path)) {
      steps.Run(120, [&] { context.list.Append(path); });
    } else {
      steps.Run(122, [&] { ShowRefusal(context.ui, path, context.fs.StatError(path)); });
    }
    return;
  }

  // Several files: the folder, then the names.
  for (size_t i = 1; i < parts.size(); ++i) {
    Text path;
    steps.Run(132, [&] { path = JoinNative(parts[0], parts[i]); });
    steps.Run(134, [&] { path = RootFix(std::move(path)); });
    if (!HasBadFileName(context.fs, path)) {
      steps.Run(138, [&] { context.list.Append(path); });
    } else {
      steps.Run(140, [&] { ShowRefusal(context.ui, path, context.fs.StatError(path)); });
    }
  }
}

}  // namespace dirloom
