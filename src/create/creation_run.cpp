#include "create/creation_run.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "create/folder_plan.h"
#include "create/format_guidance.h"
#include "create/plan_executor.h"
#include "create/read_text_file.h"
#include "create/reading_pass.h"
#include "platform/error_report.h"
#include "platform/folder_rules.h"
#include "platform/native_path.h"

namespace dirloom {
namespace {

// The error report's line labels.
constexpr int kReadStep = 112;
constexpr int kNoFileStep = 118;

// Why a listed file that gave no text is not there, as the system says it.
Text NotFoundReason(FileSystem& fs, const Text& file) {
  const std::string reason = fs.StatError(file);
  return reason.empty() ? Text(u"not found") : FromUtf8(reason);
}

}  // namespace

LinePlaces::Place LinePlaces::Of(size_t position) const {
  const auto file = std::upper_bound(files_.begin(), files_.end(), position,
                                     [](size_t p, const File& f) { return p < f.first_position; });
  if (file == files_.begin() || position >= lines_.size()) return {};
  return {&std::prev(file)->name, lines_[position]};
}

CreationRunResult RunCreation(const std::vector<Text>& entries, CreationContext& context) {
  StepRunner steps(context.reporter, CommandRole::kStartCreating);
  CreationRunResult result;
  PathList collected;

  // Reading pass: every file is read and checked before any folder is made.
  for (const Text& entry : entries) {
    ListFileText file;
    // A file that exists but cannot be read is reported once and gives no paths.
    const bool read = steps.Run(kReadStep, [&] {
      file = context.read_list ? context.read_list(entry) : ReadListFile(context.fs, entry);
    });
    if (!read) {
      result.unread_files.push_back(entry);
      continue;
    }
    Text text = std::move(file.text);
    Text first_line;
    FirstLine first = FirstLine::kPasses;
    if (context.shape.table && file.empty) {
      first = FirstLine::kFails;  // a table of no bytes is no list, as a file of no lines
    } else if (!context.shape.plain()) {
      // Written out one path a line, so that from here on it is read as any list is.
      ShapedList shaped = ShapeList(std::move(text), context.shape, kMaxListFolders, file.utf16);
      if (!shaped.error.empty()) {
        result.list_fault =
            ListFault{entry, shaped.error_line, std::move(shaped.error), shaped.error_placed};
        result.error_reports = steps.reports();
        return result;
      }
      text = std::move(shaped.text);
      if (shaped.not_a_list) {
        first = FirstLine::kFails;
        first_line = std::move(shaped.first_line);
      }
    }
    if (first == FirstLine::kPasses) {
      const size_t before = collected.size();
      std::vector<uint32_t>* lines =
          context.keep_line_places && context.shape.plain() ? &result.places.lines_ : nullptr;
      first = CollectPaths(std::move(text), &collected, &first_line, lines);
      if (context.keep_line_places && first == FirstLine::kPasses) {
        result.places.files_.push_back({before, entry});
        result.places.lines_.resize(collected.size());  // a shaped list's lines are not its paths
      }
    }
    switch (first) {
      case FirstLine::kPasses:
        break;
      case FirstLine::kMissing:
        steps.Report(kNoFileStep,
                     u"Subscript out of range: there is no first line to check, because "
                     u"the file was not found:\r\n" +
                         entry,
                     {{entry, u"cannot open: " + NotFoundReason(context.fs, entry)}});
        result.unread_files.push_back(entry);
        break;
      case FirstLine::kFails:
        result.wrong_file = WrongListFile{entry, std::move(first_line), file.empty};
        ShowFormatGuidance(context.ui, context.reporter, context.shell, context.help_address,
                           &*result.wrong_file);
        result.stopped_by_guidance = true;
        result.error_reports = steps.reports();
        return result;
    }
  }
  result.collected = collected.size();

  // Creation pass: every line is resolved once into the plan, which then makes its
  // folders. Relative lines all go under the folder that is current as it starts.
  PathResolver resolver = context.resolver;
  if (resolver.current_folder().empty()) resolver.SetCurrentFolder(CurrentFolder());
  std::vector<FolderFailure> unplanned;  // lines that name no folder the system would make
  auto plan = std::make_shared<FolderPlan>();
  plan->Reserve(collected.size());
  {
    PathResolver::Result resolved;
    Text path;  // one buffer for every line
    for (size_t k = 0; k < collected.size(); ++k) {
      const auto position = static_cast<uint32_t>(k);
      CleanPath(collected[k], &path);
      resolver.Resolve(path, &resolved);
      if (resolved.status != PathResolver::Status::kOk) {
        unplanned.push_back({path, std::move(resolved.reason), position});
        continue;
      }
      // Refused before anything is asked, so no parent of it is made for its sake.
      if (resolved.native.size() > resolved.root) {
        std::string refusal = FolderRefusal(resolved.native);
        if (!refusal.empty()) {
          unplanned.push_back({resolved.native, std::move(refusal), position});
          continue;
        }
      }
      if (!plan->Add(resolved, position)) {
        unplanned.push_back({resolved.native, "a name in it is too long", position});
      }
    }
  }
  collected = PathList();  // the plan has what the run needs of the lines
  plan->Seal();

  ExecuteOptions options;
  options.jobs = context.jobs;
  options.would_create = context.would_create;
  options.created = context.created;
  PlanCounts counts;
  options.counts = &counts;
  if (context.progress != nullptr) {
    options.progress = [&context](size_t done, size_t total) {
      context.progress->Update(done, total);
    };
  }
  result.failures = ExecutePlan(std::move(plan), context.fs, options);
  result.created = counts.created;
  result.already_there = counts.existing;
  for (FolderFailure& failure : unplanned) result.failures.Add(std::move(failure));
  if (!unplanned.empty()) result.failures.SortByPosition();
  if (context.progress != nullptr) context.progress->Finish();

  if (entries.empty()) context.ui.MessageBox(u"No files added.", MessageKind::kNotice);
  if (context.closing_line) {
    WriteDoneMessage(result.failures, result.unread_files, context.closing, context.closing_line);
  } else {
    context.ui.MessageBox(DoneMessage(result.failures, result.unread_files, context.closing),
                          MessageKind::kNotice);
  }
  result.error_reports = steps.reports();
  return result;
}

}  // namespace dirloom
