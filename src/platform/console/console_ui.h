#pragma once

#include <ostream>

#include "platform/shell.h"
#include "platform/ui.h"

namespace dirloom {

// The Ui of the command-line program: message boxes become lines on `err`, and every
// question is answered No (there is nobody to ask). What a script is to capture is written
// to standard output by its own caller.
class ConsoleUi : public Ui {
 public:
  explicit ConsoleUi(std::ostream& err) : err_(err) {}

  Answer MessageBox(const Text& text, MessageKind kind, const Text& caption) override;
  Text InputBox(const Text& prompt, const Text& default_text, const Text& caption) override;
  std::vector<Text> PickFiles(const PickFilesRequest& request) override;
  Text BrowseFolder(const Text& prompt) override;
  void ProcessEvents() override {}
  PointerKind MousePointer() const override { return pointer_; }
  void SetMousePointer(PointerKind kind) override { pointer_ = kind; }

 private:
  std::ostream& err_;
  PointerKind pointer_ = PointerKind::kDefault;
};

// A shell that opens nothing: the command-line program never offers to.
class NoShell : public Shell {
 public:
  bool Open(const Text&, const Text&) override { return true; }
};

// Message text for a terminal: every carriage return (with or without its line feed)
// becomes one line break.
std::string TerminalText(const Text& text);

// Writes a message to `stream` as TerminalText, ending with a line break.
void WriteMessage(std::ostream& stream, const Text& text);

}  // namespace dirloom
