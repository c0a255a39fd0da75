#include "filelist/folder_scan.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"
#include "platform/failure.h"

namespace dirloom {

bool AcceptsDrag(bool offers_file_list) { return offers_file_list; }

bool IsDroppedFolder(FileSystem& fs, const Text& path) {
  // Both tests are made for every item.
  const bool listed = fs.List(path, kListFolders)->Next() != nullptr;
  const auto stat = fs.Stat(path);
  if (!stat) throw Failure(u"The dropped item cannot be examined:\r\n" + path);
  return listed && (stat->attributes & kAttrDirectory) != 0;
}

int DropPaths(ListCommandContext& context, const std::vector<Text>& paths) {
  StepRunner steps(context.ui, u"ListView1_OLEDragDrop");
  // Every file of a dropped folder's tree, as dropped: no root fix.
  const FolderScan scan{u"*.*", /*root_fix=*/false, /*gather_label=*/104, /*list_label=*/106,
                        /*append_label=*/108};
  for (const Text& path : paths) {
    bool folder = false;
    // An item that cannot be examined is left out; the drop goes on with the next.
    if (!steps.Run(100, [&] { folder = IsDroppedFolder(context.fs, path); })) continue;
    if (folder) {
      AppendFolderTree(context.fs, context.ui, context.list, steps, path, scan);
    } else {
      steps.Run(102, [&] { context.list.Append(path); });
    }
  }
  return steps.reports();
}

}  // namespace dirloom
