#pragma once

#include "platform/error_report.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

inline constexpr char16_t kSupportAddress[] = u"support@dirloom.example";
inline constexpr char16_t kErrorCaption[] = u"Application Error";

// The text of the error report for a step that failed with `description`.
Text BuildErrorReport(const Text& description, const Text& location, int label);

// Where the window's error report says a command's step failed: the handler of its gesture.
Text ReportLocation(CommandRole command);

// The window's voice: each failed step in an error report of its own, in a message box.
class ErrorReportBox : public Reporter {
 public:
  explicit ErrorReportBox(Ui& ui) : ui_(ui) {}
  void Report(const StepFailure& failure) override;

 private:
  Ui& ui_;
};

}  // namespace dirloom
