#include "create/creation_run.h"

#include <algorithm>
#include <iterator>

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

// A failed path or reason longer than this is shown by its two ends: a line of a megabyte
// would make a message no window can lay out or show.
constexpr size_t kMaxShownLength = 300;
constexpr size_t kShownHead = 200;
constexpr size_t kShownTail = 80;

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

Text Shortened(Text text) {
  if (text.size() <= kMaxShownLength) return text;
  size_t head = kShownHead;
  if (IsLowSurrogate(text[head])) --head;  // keep a pair whole
  size_t tail = text.size() - kShownTail;
  if (IsLowSurrogate(text[tail])) ++tail;
  return text.substr(0, head) + u"\u2026" + text.substr(tail);
}

}  // namespace

Text DoneMessage(const std::vector<FolderFailure>& failures) {
  Text message = u"Done.";
  if (failures.empty()) return message;
  // Appended piece by piece: building "literal + text" temporaries trips a false
  // overlap warning of g++ 12 in optimised builds.
  message.append(u"\r\r").append(ToText(static_cast<long long>(failures.size())));
  message.append(failures.size() == 1 ? u" folder could not be created:"
                                      : u" folders could not be created:");
  const size_t listed = std::min(failures.size(), kMaxListedFailures);
  for (size_t i = 0; i < listed; ++i) {
    const Text& path = failures[i].path;
    message.append(u"\r").append(path.empty() ? Text(u"(empty path)") : Shortened(path));
    message.append(u" (").append(Shortened(FromUtf8(failures[i].reason))).append(u")");
  }
  if (failures.size() > listed) {
    message.append(u"\rand ")
        .append(ToText(static_cast<long long>(failures.size() - listed)))
        .append(u" more.");
  }
  return message;
}

CreationRunResult RunCreation(const std::vector<Text>& entries, CreationContext& context) {
  StepRunner steps(context.ui, u"PushButton2_Click");
  CreationRunResult result;
  PathList collected;

  // Reading pass: every file is read and checked before any folder is made.
  for (const Text& entry : entries) {
    Text text;
    // A file that exists but cannot be read is reported once and gives no paths.
    const bool read = steps.Run(112, [&] {
      text = context.read_list ? context.read_list(entry) : ReadTextFile(context.fs, entry);
    });
    if (!read) continue;
    if (!context.shape.plain()) {
      // Written out one path a line, so that from here on it is read as any list is.
      ShapedList shaped = ShapeList(std::move(text), context.shape);
      if (!shaped.error.empty()) {
        result.list_fault = ListFault{entry, shaped.error_line, std::move(shaped.error)};
        result.error_reports = steps.reports();
        return result;
      }
      text = std::move(shaped.text);
    }
    switch (CollectPaths(std::move(text), &collected)) {
      case FirstLine::kPasses:
        break;
      case FirstLine::kMissing:
        steps.Report(118,
                     u"Subscript out of range: there is no first line to check, because "
                     u"the file was not found:\r\n" +
                         entry);
        break;
      case FirstLine::kFails:
        ShowFormatGuidance(context.ui, context.shell, context.help_address);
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
  std::vector<PlanFailure> unplanned;  // lines that name no folder the system would make
  FolderPlan plan;
  plan.Reserve(collected.size());
  {
    PathResolver::Result resolved;
    Text path;  // one buffer for every line
    for (size_t k = 0; k < collected.size(); ++k) {
      const auto position = static_cast<uint32_t>(k);
      CleanPath(collected[k], &path);
      resolver.Resolve(path, &resolved);
      if (resolved.status != PathResolver::Status::kOk) {
        unplanned.push_back({position, path, std::move(resolved.reason)});
        continue;
      }
      // Refused before anything is asked, so no parent of it is made for its sake.
      if (resolved.native.size() > resolved.root) {
        std::string refusal = FolderRefusal(resolved.native);
        if (!refusal.empty()) {
          unplanned.push_back({position, resolved.native, std::move(refusal)});
          continue;
        }
      }
      if (!plan.Add(resolved, position)) {
        unplanned.push_back({position, resolved.native, "a name in it is too long"});
      }
    }
  }
  collected = PathList();  // the plan has what the run needs of the lines
  plan.Seal();

  ExecuteOptions options;
  options.jobs = context.jobs;
  options.would_create = context.would_create;
  if (context.progress != nullptr) {
    options.progress = [&context](size_t done, size_t total) {
      context.progress->Update(done, total);
    };
  }
  std::vector<PlanFailure> failures = ExecutePlan(plan, context.fs, options);
  std::vector<PlanFailure> all(failures.size() + unplanned.size());
  const auto before = [](const PlanFailure& a, const PlanFailure& b) {
    return a.position < b.position;
  };
  std::merge(std::make_move_iterator(failures.begin()), std::make_move_iterator(failures.end()),
             std::make_move_iterator(unplanned.begin()), std::make_move_iterator(unplanned.end()),
             all.begin(), before);
  for (PlanFailure& failure : all) {
    result.failures.push_back({std::move(failure.path), std::move(failure.reason)});
  }
  if (context.progress != nullptr) context.progress->Finish();

  if (entries.empty()) context.ui.MessageBox(u"No files added.", kStyleOk);
  context.ui.MessageBox(DoneMessage(result.failures), kStyleOk);
  result.error_reports = steps.reports();
  return result;
}

}  // namespace dirloom
