#include "platform/error_report.h"

namespace dirloom {

Text BuildErrorReport(const Text& description, const Text& location, int label) {
  return description + u"\r\nin " + location + u" at line " + ToText(label) +
         u"\r\rPlease email screenshot of this message to " + kSupportAddress;
}

void StepRunner::Report(int label, const Text& description) {
  ++reports_;
  ui_.MessageBox(BuildErrorReport(description, location_, label), MessageKind::kWarning,
                 kErrorCaption);
}

}  // namespace dirloom
