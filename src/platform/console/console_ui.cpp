/*
 * Turns Ui calls into terminal text on the error stream. Questions print with " [No]" and are
 * answered No, warnings get a caption prefix, and the pickers give empty results.
 */
#include "platform/console/console_ui.h"

namespace dirloom {

std::string TerminalText(const Text& text) { return ToUtf8(WithLineBreaks(text, u"\n")); }

void WriteMessage(std::ostream& stream, const Text& text) {
  const std::string body = TerminalText(text);
  stream << body;
  // An empty message still prints one line break; one already ending in a break gets none added.
  if (body.empty() || body.back() != '\n') stream << '\n';
  stream.flush();
}

Answer ConsoleUi::MessageBox(const Text& text, MessageKind kind, const Text& caption) {
  if (kind == MessageKind::kQuestion) {
    err_ << TerminalText(text) << " [No]\n";
    return Answer::kNo;
  }
  if (kind == MessageKind::kWarning)
    err_ << TerminalText(caption.empty() ? kAppTitle : caption) << ": ";
  WriteMessage(err_, text);
  return Answer::kOk;
}

Text ConsoleUi::InputBox(const Text&, const Text&, const Text&) { return Text(); }

std::vector<Text> ConsoleUi::PickFiles(const PickFilesRequest&) { return {}; }

Text ConsoleUi::BrowseFolder(const Text&) { return Text(); }

}  // namespace dirloom
