#include "create/creation_run.h"

#include "create/folder_path.h"
#include "create/read_text_file.h"
#include "create/reading_pass.h"
#include "platform/error_report.h"
#include "platform/native_path.h"

namespace dirloom {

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
    if (!read) {
      result.unread_files.push_back(entry);
      continue;
    }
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
    Text first_line;
    switch (CollectPaths(std::move(text), &collected, &first_line)) {
      case FirstLine::kPasses:
        break;
      case FirstLine::kMissing:
        steps.Report(118,
                     u"Subscript out of range: there is no first line to check, because "
                     u"the file was not found:\r\n" +
                         entry);
        result.unread_files.push_back(entry);
        break;
      case FirstLine::kFails:
        result.wrong_file = WrongListFile{entry, std::move(first_line)};
        ShowFormatGuidance(context.ui, context.shell, context.help_address, &*result.wrong_file);
        result.stopped_by_guidance = true;
        result.error_reports = steps.reports();
        return result;
    }
  }
  result.collected = collected.size();

  // Creation pass, in the order the paths were gathered. Relative lines all go under the
  // folder that is current as it starts.
  PathResolver resolver = context.resolver;
  if (resolver.current_folder().empty()) resolver.SetCurrentFolder(CurrentFolder());
  FolderContext folders{context.fs, resolver};
  PathResolver::Result& resolved = folders.resolved;
  Text path;  // one buffer for every line
  if (context.progress != nullptr) context.progress->Update(0, collected.size());
  for (size_t k = 0; k < collected.size(); ++k) {
    CleanPath(collected[k], &path);
    resolver.Resolve(path, &resolved);
    if (!ResolvedFolderExists(folders)) {
      CreateReport report;
      CreateResolvedFolderPath(folders, &report);
      if (!report.exists_at_end) {
        const bool named = resolved.status == PathResolver::Status::kOk;
        result.failures.push_back({named ? resolved.native : path, std::move(report.reason)});
      }
    }
    if (context.progress != nullptr) context.progress->Update(k + 1, collected.size());
  }
  if (context.progress != nullptr) context.progress->Finish();

  if (entries.empty()) context.ui.MessageBox(u"No files added.", kStyleOk);
  context.ui.MessageBox(DoneMessage(result.failures, result.unread_files, context.closing),
                        kStyleOk);
  result.error_reports = steps.reports();
  return result;
}

}  // namespace dirloom
