/*
 * Walks a folder tree into the file list in two passes. CollectSubfolders first gathers every
 * folder, each held with a closing separator; then each gathered folder's files are listed and
 * appended. Folders the gathering could not list are skipped in the second pass, and listings that
 * fail there are collected instead of stopping the walk. Each group ends in one report whose text
 * names up to kMaxNamedFolders reasons and whose faults name every folder.
 */
#include "filelist/folder_scan.h"

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <vector>

#include "filelist/add_folder.h"
#include "filelist/list_rules.h"
#include "platform/failure.h"
#include "platform/native_path.h"

namespace dirloom {
namespace {

// Most unlisted folders one report names one by one; a broken disk could give thousands.
constexpr size_t kMaxNamedFolders = 20;

Text UnlistedReport(const std::vector<UnlistedFolder>& unlisted) {
  Text text = unlisted.size() == 1 ? Text(u"1 folder could not be listed and was skipped:")
                                   : ToText(static_cast<long long>(unlisted.size())) +
                                         u" folders could not be listed and were skipped:";
  // With 25 unlisted folders, 20 reasons are named and the text ends with "and 5 more."
  const size_t named = std::min(unlisted.size(), kMaxNamedFolders);
  for (size_t i = 0; i < named; ++i) text += u"\r" + unlisted[i].reason;
  if (unlisted.size() > named) {
    text += u"\rand " + ToText(static_cast<long long>(unlisted.size() - named)) + u" more.";
  }
  return text;
}

// The same, one fault a folder.
std::vector<Fault> UnlistedFaults(const std::vector<UnlistedFolder>& unlisted) {
  std::vector<Fault> faults;
  for (const UnlistedFolder& entry : unlisted) {
    // The fault names the folder without its closing separator; the report text carries the reason
    // instead.
    faults.push_back({TrimClosingSeparators(entry.folder), entry.problem});
  }
  return faults;
}

}  // namespace

void AppendFolderTree(FileSystem& fs, const LetEventsRun& let_events_run, FileList& list,
                      StepRunner& steps, const Text& folder, const FolderScan& scan) {
  std::vector<Text> folders{folder + kNativeSeparator};
  std::vector<UnlistedFolder> unlisted;
  // Should the gathering fail as a whole, the folder's own files are still listed.
  steps.Run(scan.gather_label,
            [&] { CollectSubfolders(fs, let_events_run, folders, true, unlisted); });
  if (!unlisted.empty())
    steps.Report(scan.gather_label, UnlistedReport(unlisted), UnlistedFaults(unlisted));

  // A folder the gathering could not list is not tried a second time.
  std::unordered_set<Text> skipped;
  for (const UnlistedFolder& entry : unlisted) skipped.insert(entry.folder);
  std::vector<UnlistedFolder> failed_listings;

  for (Text& path : folders) {
    if (skipped.count(path) != 0) continue;
    // Gathered folders end with a separator, so the skip test above compares with it still on;
    // only after that is it dropped for the listing and the joins.
    path.pop_back();  // the closing separator
    std::vector<Text> names;
    try {
      names = ListFiles(fs, path, scan.pattern);
    } catch (const Failure& failure) {
      // A failed listing keeps its description for the report text and its problem for the fault.
      failed_listings.push_back({path, failure.description(), failure.fault().problem});
      continue;
    } catch (const std::exception& e) {
      const Text what = FromUtf8(e.what());
      failed_listings.push_back({path, what, what});
      continue;
    }
    for (const Text& name : names) {
      // The empty check keeps name[0] in range.
      if (!name.empty() && name[0] == u'~') continue;
      steps.Run(scan.append_label, [&] {
        Text full = JoinNative(path, name);
        list.Append(scan.root_fix ? RootFix(std::move(full)) : std::move(full));
      });
    }
  }
  if (!failed_listings.empty())
    steps.Report(scan.list_label, UnlistedReport(failed_listings), UnlistedFaults(failed_listings));
}

}  // namespace dirloom
