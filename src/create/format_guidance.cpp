#include "create/format_guidance.h"

#include "platform/error_report.h"

namespace dirloom {
namespace {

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

Text FormatGuidanceText() {
  Text message;
  for (const Piece& piece : kPieces) message += Text(piece.text) + piece.ending;
  return message;
}

void ShowFormatGuidance(Ui& ui, Shell& shell, const Text& help_address) {
  StepRunner steps(ui, u"PushButton1_Click");
  Text message;
  for (const Piece& piece : kPieces) {
    steps.Run(piece.label, [&] { message += Text(piece.text) + piece.ending; });
  }
  steps.Run(116, [&] { ui.MessageBox(message, kStyleOk); });
  Answer answer = Answer::kNo;
  if (!steps.Test(118, [&] {
        answer = ui.MessageBox(u"Would you like to see the help file?", kStyleYesNo);
        return answer == Answer::kYes;
      })) {
    return;
  }
  steps.Run(120, [&] { shell.Open(help_address, u"C:\\"); });
}

}  // namespace dirloom
