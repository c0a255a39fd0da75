/*
 * Counts each report before passing it to the reporter, tagged with the runner's command.
 */
#include "platform/error_report.h"

namespace dirloom {

void StepRunner::Report(int label, Text description, std::vector<Fault> faults) {
  ++reports_;
  reporter_.Report({command_, label, std::move(description), std::move(faults)});
}

}  // namespace dirloom
