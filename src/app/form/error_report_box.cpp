/*
 * Builds the report for a failed step from three parts: its description, the handler location for
 * its command and its label. It shows the report as a warning message box under the error caption.
 */
#include "app/form/error_report_box.h"

#include "platform/legacy_names.h"

namespace dirloom {

Text BuildErrorReport(const Text& description, const Text& location, int label) {
  return description + u"\r\nin " + location + u" at line " + ToText(label) +
         u"\r\rPlease email screenshot of this message to " + kSupportAddress;
}

Text ReportLocation(CommandRole command) {
  const auto at = [](const char16_t* handler) { return kLocationPrefix + Text(handler); };
  switch (command) {
    case CommandRole::kHelp:
      return at(kHelpHandler);
    case CommandRole::kStartCreating:
      return at(kStartCreatingHandler);
    case CommandRole::kAddFolderFiles:
      return at(kAddFolderFilesHandler);
    case CommandRole::kAddTextFiles:
      return at(kAddTextFilesHandler);
    case CommandRole::kClearList:
      return at(kClearListHandler);
    case CommandRole::kLoadSamples:
      return at(kLoadSamplesHandler);
    case CommandRole::kPreview:
      return at(kPreviewHandler);
    case CommandRole::kDrop:
      return at(kDropHandler);
  }
  // A value outside the listed roles gets the location prefix with an empty handler name.
  return at(u"");
}

void ErrorReportBox::Report(const StepFailure& failure) {
  ui_.MessageBox(
      BuildErrorReport(failure.description, ReportLocation(failure.command), failure.label),
      MessageKind::kWarning, kErrorCaption);
}

}  // namespace dirloom
