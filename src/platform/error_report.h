#pragma once

#include <exception>
#include <utility>

#include "platform/failure.h"
#include "platform/legacy_names.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

inline constexpr char16_t kSupportAddress[] = u"support@dirloom.example";
inline constexpr char16_t kErrorCaption[] = u"Application Error";

// The text of the error report for a step that failed with `description`.
Text BuildErrorReport(const Text& description, const Text& location, int label);

// Runs the labelled steps of one command. A step that fails shows the error report and the
// command goes on with the next step; nothing the failed step would have set changes.
class StepRunner {
 public:
  // `handler` is the gesture's handler as the report names it (legacy_names.h).
  StepRunner(Ui& ui, const Text& handler) : ui_(ui), location_(kLocationPrefix + handler) {}

  // True when the step ran to its end, false when it failed and was reported.
  template <typename Step>
  bool Run(int label, Step&& step) {
    try {
      std::forward<Step>(step)();
      return true;
    } catch (const Failure& failure) {
      Report(label, failure.description());
    } catch (const std::exception& e) {
      Report(label, FromUtf8(e.what()));
    }
    return false;
  }

  // A test that guards a block: when the test itself fails, the block runs as if it held.
  template <typename Predicate>
  bool Test(int label, Predicate&& predicate) {
    bool holds = true;
    Run(label, [&] { holds = std::forward<Predicate>(predicate)(); });
    return holds;
  }

  void Report(int label, const Text& description);

  int reports() const { return reports_; }

 private:
  Ui& ui_;
  Text location_;
  int reports_ = 0;
};

}  // namespace dirloom
