/*
 * Builds the help command's guidance message piece by piece, each piece appended inside a labeled
 * step of the error report, then shows it, asks whether to open the help page, and opens it only
 * on a yes. WrongListFileNote adds which file stopped a run, and either that it is empty or its
 * quoted first line.
 */
#include "create/format_guidance.h"

#include "create/closing_message.h"
#include "platform/error_report.h"

namespace dirloom {
namespace {

// The error report's line labels: one for each piece of the guidance, then these.
constexpr int kShowStep = 116;
constexpr int kAskStep = 118;
constexpr int kOpenStep = 120;

// One labeled piece of the message; its ending holds the line breaks, a doubled one closing a
// block of examples.
struct Piece {
  int label;
  const char16_t* text;
  const char16_t* ending;
};

constexpr Piece kPieces[] = {
    {100, u"The *contents* of your text files should look like:", u"\r"},
    {102, u"C:\\test\\newfolder1", u"\r"},
    {104, u"C:\\test\\newfolder2", u"\r"},
    {106, u"C:\\test\\newfolder3", u"\r\r"},
    {108, u"It should not look like: ", u"\r"},
    {110, u"newfolder1", u"\r"},
    {112, u"newfolder2", u"\r"},
    {114, u"newfolder3", u"\r\r"},
};

}  // namespace

Text WrongListFileNote(const WrongListFile& file) {
  Text note = u"This file is not a folder list:\r";
  note.append(Shortened(file.path));
  if (file.empty) {
    note.append(u"\rThe file is empty.");
  } else {
    note.append(u"\rIts first line is: \"").append(QuotedLine(file.first_line)).append(u"\"");
  }
#ifndef _WIN32
  // The examples above are Windows paths; here a full path has another form as well.
  note.append(u"\r\rHere a full path starts with / or with a drive letter mapped to a folder.");
#endif
  return note;
}

void ShowFormatGuidance(Ui& ui, Reporter& reporter, Shell& shell, const Text& help_address,
                        const WrongListFile* wrong) {
  StepRunner steps(reporter, CommandRole::kHelp);
  Text message;
  for (const Piece& piece : kPieces) {
    steps.Run(piece.label, [&] { message += Text(piece.text) + piece.ending; });
  }
  // Appended outside any step, after all the examples.
  if (wrong != nullptr) message += WrongListFileNote(*wrong);
  steps.Run(kShowStep, [&] { ui.MessageBox(message, MessageKind::kNotice); });
  Answer answer = Answer::kNo;
  // Unless the user answers yes, the function returns here and no help page opens.
  if (!steps.Test(kAskStep, [&] {
        answer = ui.MessageBox(u"Would you like to see the help file?", MessageKind::kQuestion);
        return answer == Answer::kYes;
      })) {
    return;
  }
  steps.Run(kOpenStep, [&] { OpenOrTell(shell, ui, u"the help page", help_address, u"C:\\"); });
}

}  // namespace dirloom
