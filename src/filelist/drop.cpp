#include "filelist/folder_scan.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"
#include "platform/failure.h"

namespace dirloom {
namespace {

// The error report's line labels.
constexpr int kExamineStep = 100;
constexpr int kAppendFileStep = 102;
constexpr int kGatherStep = 104;
constexpr int kListStep = 106;
constexpr int kAppendStep = 108;

}  // namespace

bool IsDroppedFolder(FileSystem& fs, const Text& path) {
  // Both tests are made for every item.
  const bool listed = fs.List(path, kListFolders)->Next() != nullptr;
  const auto stat = fs.Stat(path);
  if (!stat) {
    throw Failure(u"The dropped item cannot be examined:\r\n" + path,
                  {path, u"cannot be examined"});
  }
  return listed && (stat->attributes & kAttrDirectory) != 0;
}

int DropPaths(ListCommandContext& context, const std::vector<Text>& paths) {
  StepRunner steps(context.reporter, CommandRole::kDrop);
  // Every file of a dropped folder's tree, as dropped: no root fix.
  const FolderScan scan{u"*.*", /*root_fix=*/false, kGatherStep, kListStep, kAppendStep};
  for (const Text& path : paths) {
    bool folder = false;
    // An item that cannot be examined is left out; the drop goes on with the next.
    if (!steps.Run(kExamineStep, [&] { folder = IsDroppedFolder(context.fs, path); })) continue;
    if (folder) {
      AppendFolderTree(
          context.fs, [&] { context.ui.ProcessEvents(); }, context.list, steps, path, scan);
    } else {
      steps.Run(kAppendFileStep, [&] { context.list.Append(path); });
    }
  }
  return steps.reports();
}

}  // namespace dirloom
