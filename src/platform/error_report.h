#pragma once

#include <exception>
#include <utility>
#include <vector>

#include "platform/failure.h"
#include "platform/text.h"

namespace dirloom {

// The commands whose failed steps are reported, by role; each caller names them its own way.
enum class CommandRole {
  kHelp,
  kStartCreating,
  kAddFolderFiles,
  kAddTextFiles,
  kClearList,
  kLoadSamples,
  kPreview,
  kDrop,
};

// A step of a command that failed.
struct StepFailure {
  CommandRole command;
  int label = 0;              // the step's line label
  Text description;           // the whole of it, as the window's report shows it
  std::vector<Fault> faults;  // each file or folder it is about, told apart
};

// Where failed steps are told: the caller's voice (the window's error report, a line of
// dirloom-cli).
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Report(const StepFailure& failure) = 0;
};

// Runs the labelled steps of one command. A step that fails is reported and the command
// goes on with the next step; nothing the failed step would have set changes.
class StepRunner {
 public:
  StepRunner(Reporter& reporter, CommandRole command) : reporter_(reporter), command_(command) {}

  // True when the step ran to its end, false when it failed and was reported.
  template <typename Step>
  bool Run(int label, Step&& step) {
    try {
      std::forward<Step>(step)();
      return true;
    } catch (const Failure& failure) {
      Report(label, failure.description(), {failure.fault()});
    } catch (const std::exception& e) {
      const Text what = FromUtf8(e.what());
      Report(label, what, {{Text(), what}});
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

  void Report(int label, Text description, std::vector<Fault> faults);

  int reports() const { return reports_; }

 private:
  Reporter& reporter_;
  CommandRole command_;
  int reports_ = 0;
};

}  // namespace dirloom
