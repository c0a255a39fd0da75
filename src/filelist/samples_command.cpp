#include <vector>

#include "filelist/add_folder.h"
#include "filelist/list_commands.h"
#include "platform/error_report.h"
#include "platform/native_path.h"

namespace dirloom {

void PushButton6Click(ListCommandContext& context) {
  StepRunner steps(context.ui, u"PushButton6_Click");
  const Text samples = JoinNative(context.program_folder, u"Samples");
  // A missing sample folder lists nothing; a listing that fails leaves no names.
  std::vector<Text> names;
  steps.Run(100, [&] { names = ListFiles(context.fs, samples, u"*.*"); });
  for (const Text& name : names) {
    steps.Run(104, [&] { context.list.Append(JoinNative(samples, name)); });
  }
  Answer answer = Answer::kNo;
  steps.Run(106, [&] { answer = context.ui.MessageBox(kOpenSamplesQuestion, kStyleYesNo); });
  if (answer != Answer::kYes) return;
  steps.Run(108, [&] {
    OpenOrTell(context.shell, context.ui, u"the samples folder", samples + kNativeSeparator,
               kSamplesWorkingFolder);
  });
}

}  // namespace dirloom
