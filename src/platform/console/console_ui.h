#pragma once

#include <ostream>

#include "platform/shell.h"
#include "platform/ui.h"

namespace dirloom {

// The Ui of the command-line program: message boxes become lines on the terminal, and
// every question is answered No (there is nobody to ask). The run's closing message goes to
// `out`, so a script can capture it; everything else goes to `err`.
class ConsoleUi : public Ui {
 public:
  ConsoleUi(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

  Answer MessageBox(const Text& text, MessageKind kind, const Text& caption) override;
  Text InputBox(const Text& prompt, const Text& default_text, const Text& caption) override;
  std::vector<Text> PickFiles(const PickFilesRequest& request) override;
  Text BrowseFolder(const Text& prompt) override;
  void ProcessEvents() override {}
  PointerKind MousePointer() const override { return pointer_; }
  void SetMousePointer(PointerKind kind) override { pointer_ = kind; }

 private:
  std::ostream& out_;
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

}  // namespace dirloom
