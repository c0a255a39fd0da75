/*
 * Writes the folder list of a directory tree, for --capture. RunCapture first checks, before
 * anything is read or written, that DIR is a folder, that the list can begin with its root and
 * that --output can be written. It then passes the full path to CaptureTree and encodes the
 * captured paths as a table, an outline or plain paths. The bytes go to standard output or to
 * FILE, and each left-out folder is named on `err`. Shown escapes names for these messages, and
 * FullPath fixes the path that stands for DIR.
 */
#include "app/cli/capture_command.h"

#include <algorithm>
#include <filesystem>

#include "app/cli/cli.h"
#include "app/cli/report.h"
#include "filelist/capture.h"
#include "platform/console/console_ui.h"
#include "platform/failure.h"
#include "platform/file_queries.h"
#include "platform/write_file.h"

namespace dirloom {
namespace {

// A path as a terminal line can show it: control characters (a line feed in a name) as \xNN.
std::string Shown(const Text& path) {
  Text shown;
  for (const char16_t c : path) {
    if (c >= 0x20 && c != 0x7F) {
      shown.push_back(c);
      continue;
    }
    constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    // Only codes below 0x20 and 0x7F get here, so two hex digits are enough: a line feed (0x0A)
    // gives c >> 4 = 0 and c & 0xF = 10, written as \x0A.
    shown.append(u"\\x").append(1, kDigits[c >> 4]).append(1, kDigits[c & 0xF]);
  }
  return ToUtf8(shown);
}

// The folder's full path as the user would write it: made absolute and tidied, without a
// closing separator. Through ".." the system's own path is taken, since a link on the way
// leads elsewhere than the text says.
Text FullPath(const Text& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path path = fs::absolute(fs::path(folder), error);
  // When the path cannot be made absolute, the folder is used as it was given.
  if (error) return folder;
  if (std::any_of(path.begin(), path.end(), [](const fs::path& name) { return name == ".."; })) {
    // weakly_canonical follows links through the part of the path that exists; on failure the
    // unresolved path stays.
    const fs::path resolved = fs::weakly_canonical(path, error);
    if (!error) path = resolved;
  }
  path = path.lexically_normal();
  // "/srv/copy/" has an empty filename after lexically_normal and becomes "/srv/copy"; a bare root
  // such as "/" has no relative path and keeps its separator.
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path.u16string();
}

}  // namespace

int RunCapture(const CaptureOptions& options, FileSystem& fs, std::ostream& out,
               std::ostream& err) {
  const Text& folder = *options.folder;
  if (!IsFolder(fs, folder)) {
    err << "dirloom-cli: --capture " << Shown(folder) << ": not a folder\n";
    return kExitUsage;
  }
  const Text full = FullPath(folder);
  // With --as, the root given there names DIR in the list instead of its full path.
  const ListRoot root = MakeListRoot(options.root ? *options.root : full);
  if (!root.problem.empty()) {
    if (options.root) {
      err << "dirloom-cli: --as " << Shown(*options.root) << ": " << root.problem << "\n";
    } else {
      err << "dirloom-cli: a list cannot begin with " << Shown(full) << ": " << root.problem
          << "; name the folder otherwise with --as ROOT\n";
    }
    return kExitUsage;
  }
  if (options.output) {
    // All these checks return 64 before CaptureTree runs, so nothing is captured or written.
    const auto existing = fs.Stat(*options.output);
    if (existing && (existing->attributes & kAttrDirectory)) {
      err << "dirloom-cli: --output " << Shown(*options.output) << " is a folder\n";
      return kExitUsage;
    }
    if (existing && !options.force) {
      err << "dirloom-cli: " << Shown(*options.output) << " exists; give --force to replace it\n";
      return kExitUsage;
    }
  }

  ConsoleUi ui(err);
  const ListLayout layout = options.columns   ? ListLayout::kTable
                            : options.outline ? ListLayout::kOutline
                                              : ListLayout::kPaths;
  const CapturedList list = CaptureTree(fs, ui, full, root, options.hidden, layout);
  // Counts only the folders left out together with their contents; contents_only entries are
  // counted later as the difference.
  size_t left_out = 0;
  for (const LeftOut& entry : list.left_out) {
    if (entry.contents_only) {
      err << "dirloom-cli: left out what \"" << Shown(entry.folder) << "\" holds: " << entry.reason
          << "\n";
    } else {
      err << "dirloom-cli: left out \"" << Shown(entry.folder)
          << "\" and what it holds: " << entry.reason << "\n";
      ++left_out;
    }
  }
  const std::string bytes =
      options.columns
          ? EncodeTable(TableOfCapture(list.paths, root), options.separator, options.utf16)
          : EncodeList(options.outline ? OutlineOfCapture(list.paths, root) : list.paths, root.form,
                       options.utf16);
  bool written = true;
  if (!options.output) {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
  } else {
    try {
      // kExists means FILE appeared between the Stat above and this write; that case returns at
      // once, with no JSON report.
      if (WriteFileSafely(*options.output, bytes, options.force) == WriteOutcome::kExists) {
        err << "dirloom-cli: " << Shown(*options.output)
            << " appeared meanwhile; give --force to replace it\n";
        return kExitUsage;
      }
    } catch (const Failure& failure) {
      err << "dirloom-cli: " << failure.what() << "\n";
      // A write failure does not return here: the status becomes 1, and the report still follows
      // with zero folders listed.
      written = false;
    }
  }
  const int status = written && list.left_out.empty() ? kExitAllFolders : kExitSomeFailed;
  if (options.report) {
    CaptureReport report{full, *options.output, written ? list.paths.size() : 0, {}};
    for (const LeftOut& entry : list.left_out) {
      report.left_out.push_back({entry.folder, entry.reason, entry.contents_only});
    }
    WriteCaptureReport(out, report, status);
  }
  // The summary is printed only when the list was written and something was left out.
  if (!written || list.left_out.empty()) return status;
  const auto folders = [](size_t count) {
    return std::to_string(count) + (count == 1 ? " folder" : " folders");
  };
  err << "dirloom-cli: the list names " << folders(list.paths.size());
  if (left_out > 0) {
    err << "; " << folders(left_out)
        << (left_out == 1 ? " is left out with what it holds"
                          : " are left out with what they hold");
  }
  // For example, 3 left-out entries of which 1 is whole give 2 folders that could not be listed.
  if (const size_t unlisted = list.left_out.size() - left_out; unlisted > 0) {
    err << "; " << folders(unlisted) << " could not be listed";
  }
  err << "\n";
  return kExitSomeFailed;
}

bool IsCapture(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    // After "--", any later "--capture" is a FILE name, not the option.
    if (arg == "--") return false;
    if (arg == "--capture" || arg.rfind("--capture=", 0) == 0) return true;
  }
  return false;
}

}  // namespace dirloom
