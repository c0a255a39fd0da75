#pragma once

#include "platform/ui.h"
#include "platform/windows/win32_api.h"
#include "platform/windows/win32_window_pointer.h"

namespace dirloom {

// Dispatches every message waiting in the thread's queue, without waiting for more. Keys
// for `dialog_window` and its controls go through IsDialogMessageW (Tab moves the focus).
// A WM_QUIT is posted again for the main loop to see; the result is then false.
bool PumpPendingMessages(HWND dialog_window);

// The Ui port on the Win32 dialogs: message boxes, the input box and the file dialogs,
// modal to the owner (the main window, or none while it does not exist yet), and the main
// window's pointer. Failures to show a box or dialog throw Failure.
class Win32Ui : public Ui {
 public:
  Win32Ui(HWND owner, Win32WindowPointer* pointer) : owner_(owner), pointer_(pointer) {}

  void set_owner(HWND owner) { owner_ = owner; }

  Answer MessageBox(const Text& text, MessageKind kind, const Text& caption) override;
  Text InputBox(const Text& prompt, const Text& default_text, const Text& caption) override;
  std::vector<Text> PickFiles(const PickFilesRequest& request) override;
  Text BrowseFolder(const Text& prompt) override;
  // Runs the thread's pending messages, with the main window's keyboard navigation.
  void ProcessEvents() override { PumpPendingMessages(owner_); }
  PointerKind MousePointer() const override { return pointer_->kind(); }
  void SetMousePointer(PointerKind kind) override { pointer_->SetKind(kind); }

 private:
  HWND owner_;
  Win32WindowPointer* pointer_;
};

}  // namespace dirloom
