/*
 * Appends every file in the program's Samples folder, then asks whether to open that folder. Each
 * step runs through a StepRunner, so a failed listing, append, question or open is reported and
 * the command moves on.
 */
#include <vector>

#include "filelist/add_folder.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"
#include "platform/native_path.h"

namespace dirloom {
namespace {

// The error report's line labels.
constexpr int kListStep = 100;
constexpr int kAppendStep = 104;
constexpr int kAskStep = 106;
constexpr int kOpenStep = 108;

}  // namespace

void LoadSamples(ListCommandContext& context) {
  StepRunner steps(context.reporter, CommandRole::kLoadSamples);
  const Text samples = JoinNative(context.program_folder, u"Samples");
  // A missing sample folder lists nothing; a listing that fails leaves no names.
  std::vector<Text> names;
  steps.Run(kListStep, [&] { names = ListFiles(context.fs, samples, u"*.*"); });
  for (const Text& name : names) {
    steps.Run(kAppendStep, [&] { context.list.Append(JoinNative(samples, name)); });
  }
  // Stays No when the question fails, so a failed ask never opens the folder.
  Answer answer = Answer::kNo;
  steps.Run(kAskStep,
            [&] { answer = context.ui.MessageBox(kOpenSamplesQuestion, MessageKind::kQuestion); });
  if (answer != Answer::kYes) return;
  steps.Run(kOpenStep, [&] {
    // The folder is passed with a closing separator.
    OpenOrTell(context.shell, context.ui, u"the samples folder", samples + kNativeSeparator,
               kSamplesWorkingFolder);
  });
}

}  // namespace dirloom
