// Folder paths from lists: arbitrary text through PathResolver (drive C: mapped, the current
// folder "/cwd"), then planned and made by the creation engine against an in-memory folder
// tree.
//
// Input: the first byte chooses how drive C: is mapped; the rest are UTF-16 code units, low
// byte first, so NULs, lone surrogates and every separator can appear.
//
// Properties checked for every input:
// - nothing crashes or hangs (the sanitizers and libFuzzer's timeout watch);
// - an empty path, a path holding U+0000, a UNC path and a path on an unmapped drive never
//   reach the file system;
// - a path on drive C: resolves under the mapped folder, and every path the file system sees
//   for it lies under that folder; a rooted or relative path resolves, and stays, under "/";
//   resolved paths hold no empty, "." or ".." names;
// - at most two creation attempts per name of the path;
// - every folder created has an existing parent, and what existed before is unchanged;
// - the run's report agrees with the disk: no failure exactly when the folder exists
//   afterwards, and a failure always comes with a reason;
// - a drive or rooted path with no ".." and no file on its way, short enough for the
//   system, ends as an existing folder;
// - a dry run over the same tree announces exactly the folders the real run creates, and
//   ends with the same result and reason.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "create/folder_plan.h"
#include "create/list_path.h"
#include "create/plan_executor.h"
#include "fuzz_check.h"
#include "memory_file_system.h"
#include "platform/folder_rules.h"

namespace {

using dirloom::PathResolver;
using dirloom::Text;
using dirloom::TextView;
using dirloom::fuzz::MemoryFileSystem;

constexpr char16_t kDriveFolder[] = u"/drive/c";

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

bool Under(const Text& path, const Text& folder) {
  return path == folder ||
         (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
          (folder.back() == u'/' || path[folder.size()] == u'/'));
}

// The tree every input starts from: the drive's folder with a folder and a file in it, a
// file in the current directory and a folder outside the drive.
void Populate(MemoryFileSystem* fs) {
  fs->AddFolder(u"/drive");
  fs->AddFolder(kDriveFolder);
  fs->AddFolder(Text(kDriveFolder) + u"/dir");
  fs->AddFile(Text(kDriveFolder) + u"/file");
  fs->AddFile(u"/cwd/file");
  fs->AddFolder(u"/etc");
}

// Names of a list path, split at both separators.
std::vector<TextView> Names(TextView path) {
  std::vector<TextView> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    names.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

void CheckNormalised(const Text& native, const Text& root) {
  FUZZ_CHECK(Under(native, root));
  const TextView rest = TextView(native).substr(root.size());
  for (const TextView name : Names(rest)) {
    FUZZ_CHECK(name != u"." && name != u"..");
  }
  FUZZ_CHECK(native.find(u"//") == Text::npos);
}

struct Made {
  bool exists = false;
  std::string reason;
};

// The creation pass of a run over the one path, as a list line resolves it; a dry run
// when `would_create` is set.
Made Make(dirloom::FileSystem& fs, const PathResolver::Result& resolved,
          std::function<void(const Text&)> would_create = nullptr) {
  if (resolved.status != PathResolver::Status::kOk) return {false, resolved.reason};
  if (resolved.native.size() > resolved.root) {
    std::string refusal = dirloom::FolderRefusal(resolved.native);
    if (!refusal.empty()) return {false, refusal};
  }
  dirloom::FolderPlan plan;
  if (!plan.Add(resolved, 0)) return {false, "a name in it is too long"};
  dirloom::ExecuteOptions options;
  options.jobs = 1;
  options.would_create = std::move(would_create);
  const auto failures = dirloom::ExecutePlan(plan, fs, options);
  if (failures.empty()) return {true, {}};
  return {false, failures[0].reason};
}

bool IsFolder(dirloom::FileSystem& fs, const PathResolver::Result& resolved) {
  if (resolved.status != PathResolver::Status::kOk) return false;
  const auto stat = fs.Stat(resolved.native);
  return stat && (stat->attributes & dirloom::kAttrDirectory);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t config = data[0];
  Text path;
  for (size_t i = 1; i + 1 < size; i += 2) {
    path.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }

  PathResolver resolver;
  resolver.SetCurrentFolder(u"/cwd");
  // The mapped folder may be given with a closing separator; both must behave alike.
  resolver.MapDrive((config & 1) ? u'c' : u'C',
                    (config & 2) ? Text(kDriveFolder) + u"/" : Text(kDriveFolder));

  const bool has_nul = path.find(u'\0') != Text::npos;
  const bool unc = path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
  const bool drive = dirloom::HasDriveLetter(path);
  const bool drive_c = drive && (path[0] == u'C' || path[0] == u'c');
  const bool rooted = !drive && !unc && !path.empty() && IsSeparator(path[0]);
  const bool relative = !drive && !unc && !path.empty() && !rooted;

  const PathResolver::Result resolved = resolver.Resolve(path);
  if (has_nul || unc || path.empty()) {
    FUZZ_CHECK(resolved.status == PathResolver::Status::kInvalid);
  } else if (drive && !drive_c) {
    FUZZ_CHECK(resolved.status == PathResolver::Status::kUnmappedDrive);
  } else {
    FUZZ_CHECK(resolved.status == PathResolver::Status::kOk);
    if (drive_c) CheckNormalised(resolved.native, kDriveFolder);
    if (rooted || relative) CheckNormalised(resolved.native, u"/");
  }
  if (resolved.status != PathResolver::Status::kOk) FUZZ_CHECK(!resolved.reason.empty());

  MemoryFileSystem fs;
  Populate(&fs);
  const auto before = fs.entries();
  const Made report = Make(fs, resolved);

  if (has_nul || unc || path.empty() || (drive && !drive_c)) FUZZ_CHECK(fs.seen.empty());
  for (const Text& seen : fs.seen) {
    if (drive_c) FUZZ_CHECK(Under(seen, kDriveFolder));
    if (rooted || relative) FUZZ_CHECK(!seen.empty() && seen[0] == u'/');
  }
  // Names after the drive, which the first one would otherwise carry ("C:file").
  const std::vector<TextView> names = Names(drive ? TextView(path).substr(2) : TextView(path));
  FUZZ_CHECK(static_cast<size_t>(fs.create_calls) <= 2 * names.size());

  FUZZ_CHECK(fs.TreeIsWhole());
  for (const auto& [key, is_folder] : before) {
    const auto now = fs.entries().find(key);
    FUZZ_CHECK(now != fs.entries().end() && now->second == is_folder);
  }

  const bool exists = IsFolder(fs, resolved);
  FUZZ_CHECK(report.exists == exists);
  if (!exists) FUZZ_CHECK(!report.reason.empty());

  // Within the system's limits.
  const std::string utf8 = dirloom::ToUtf8(resolved.native);
  bool fits = resolved.status == PathResolver::Status::kOk && utf8.size() < 4000 &&
              dirloom::FromUtf8(utf8) == resolved.native;  // no half of a surrogate pair
  bool plain = drive_c || rooted;
  for (const TextView name : names) {
    if (dirloom::ToUtf8(name).size() > MemoryFileSystem::kNameMax) fits = false;
    if (name == u".." || name == u"file") plain = false;
  }
  if (plain && fits) FUZZ_CHECK(exists);

  // The dry run, on a fresh copy of the tree, must name what the real run made.
  {
    MemoryFileSystem fresh;
    Populate(&fresh);
    std::set<Text> announced;
    const Made dry_report =
        Make(fresh, resolved, [&](const Text& folder) { announced.insert(folder); });
    FUZZ_CHECK(fresh.created.empty());
    FUZZ_CHECK(announced == std::set<Text>(fs.created.begin(), fs.created.end()));
    FUZZ_CHECK(dry_report.exists == report.exists);
    FUZZ_CHECK(dry_report.reason == report.reason);
  }
  return 0;
}
