/*
 * Stands in for the user interface and the shell in tests. Each call is recorded in a public
 * vector, and its result comes from a queue or field that the test fills beforehand. Message boxes
 * that are not questions always answer Ok. Questions and input boxes take from their queues front
 * first, so a test lines up answers in the order the code asks. Processing events can run a hook,
 * which lets a test change state while a command is running.
 */
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/shell.h"
#include "platform/ui.h"

namespace dirloom::testing {

struct ShownMessage {
  Text text;
  MessageKind kind;
  Text caption;
};

// Records every message box and answers questions from a script (No when it runs out).
class FakeUi : public Ui {
 public:
  Answer MessageBox(const Text& text, MessageKind kind, const Text& caption) override {
    messages.push_back({text, kind, caption});
    // Other kinds never take a scripted answer, so only questions move the answer queue forward.
    if (kind != MessageKind::kQuestion) return Answer::kOk;
    if (answers.empty()) return Answer::kNo;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  Text InputBox(const Text& prompt, const Text& default_text, const Text&) override {
    // Prompt and default are joined into one entry, so prompt "Name" with default "x" is noted as
    // "Name|x". The caption is ignored, and an empty text is returned once the inputs run out.
    prompts.push_back(prompt + u"|" + default_text);
    if (inputs.empty()) return Text();
    Text input = inputs.front();
    inputs.pop_front();
    return input;
  }
  std::vector<Text> PickFiles(const PickFilesRequest& request) override {
    dialog_requests.push_back(request);
    // Returns the same picked list on every call, so a test must change it between calls to get
    // different results.
    return picked;
  }
  Text BrowseFolder(const Text& prompt) override {
    browse_prompts.push_back(prompt);
    return browse_result;
  }
  void ProcessEvents() override {
    ++events_processed;
    if (on_events) on_events();
  }
  PointerKind MousePointer() const override { return pointer; }
  void SetMousePointer(PointerKind kind) override {
    // Every change is noted, even one that sets the pointer it already had, so a test can check
    // the order of changes and not just the last one.
    pointer = kind;
    pointer_history.push_back(kind);
  }

  std::vector<Text> Texts() const {
    std::vector<Text> texts;
    for (const auto& message : messages) texts.push_back(message.text);
    return texts;
  }

  std::vector<ShownMessage> messages;
  std::deque<Answer> answers;
  std::deque<Text> inputs;
  std::vector<Text> prompts;
  std::vector<PickFilesRequest> dialog_requests;
  std::vector<Text> picked;
  Text browse_result;
  int events_processed = 0;
  PointerKind pointer = PointerKind::kDefault;
  // For tests that look inside a command while it runs.
  std::vector<Text> browse_prompts;
  std::vector<PointerKind> pointer_history;
  std::function<void()> on_events;  // runs as a pending window event would
};

struct OpenRequest {
  Text target;
  Text working_folder;
};

class FakeShell : public Shell {
 public:
  bool Open(const Text& target, const Text& working_folder) override {
    // The request is recorded whether or not opening is reported to succeed.
    opened.push_back({target, working_folder});
    return opens;
  }
  std::vector<OpenRequest> opened;
  bool opens = true;  // false: as if no program could open anything
};

}  // namespace dirloom::testing
