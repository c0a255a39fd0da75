#include "platform/console/console_ui.h"

namespace dirloom {

std::string TerminalText(const Text& text) { return ToUtf8(WithLineBreaks(text, u"\n")); }

Answer ConsoleUi::MessageBox(const Text& text, MessageKind kind, const Text& caption) {
  const std::string body = TerminalText(text);
  if (kind == MessageKind::kQuestion) {
    err_ << body << " [No]\n";
    return Answer::kNo;
  }
  const bool closing_message = kind == MessageKind::kNotice && text.rfind(u"Done.", 0) == 0;
  std::ostream& stream = closing_message ? out_ : err_;
  if (kind == MessageKind::kWarning)
    stream << TerminalText(caption.empty() ? kAppTitle : caption) << ": ";
  stream << body;
  if (body.empty() || body.back() != '\n') stream << '\n';
  stream.flush();
  return Answer::kOk;
}

Text ConsoleUi::InputBox(const Text&, const Text&, const Text&) { return Text(); }

std::vector<Text> ConsoleUi::PickFiles(const PickFilesRequest&) { return {}; }

Text ConsoleUi::BrowseFolder(const Text&) { return Text(); }

}  // namespace dirloom
