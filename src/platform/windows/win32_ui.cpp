/*
 * Implements the Ui port with Win32: message boxes and the input box run modally on owner_, file
 * and folder picking go to the shell dialogs, and PumpPendingMessages drains the thread's queue
 * without blocking.
 */
#include "platform/windows/win32_ui.h"

#include "platform/failure.h"
#include "platform/windows/file_dialogs.h"
#include "platform/windows/input_box.h"
#include "platform/windows/system_message.h"

namespace dirloom {
namespace {

// An empty caption falls back to kAppTitle.
Text CaptionText(const Text& caption) { return caption.empty() ? Text(kAppTitle) : caption; }

// Only kQuestion gives Yes/No buttons. Every other kind has a single OK, so MessageBox maps any
// other answer to kOk.
UINT BoxStyle(MessageKind kind) {
  switch (kind) {
    case MessageKind::kQuestion:
      return MB_YESNO;
    case MessageKind::kWarning:
      return MB_OK | MB_ICONEXCLAMATION;
    default:
      return MB_OK;
  }
}

}  // namespace

Answer Win32Ui::MessageBox(const Text& text, MessageKind kind, const Text& caption) {
  const int pressed = MessageBoxW(owner_, WindowsLines(text).c_str(),
                                  ToWide(CaptionText(caption)).c_str(), BoxStyle(kind));
  // MessageBoxW returns 0 only when the box could not be shown.
  if (pressed == 0) {
    throw Failure(u"The message box cannot be shown (" + SystemMessage(GetLastError()) + u")");
  }
  if (pressed == IDYES) return Answer::kYes;
  if (pressed == IDNO) return Answer::kNo;
  return Answer::kOk;
}

Text Win32Ui::InputBox(const Text& prompt, const Text& default_text, const Text& caption) {
  // Cancel and an empty entry both come back as empty text.
  return ShowInputBox(owner_, CaptionText(caption), prompt, default_text).value_or(Text());
}

std::vector<Text> Win32Ui::PickFiles(const PickFilesRequest& request) {
  return ShowOpenFileDialog(owner_, request);
}

Text Win32Ui::BrowseFolder(const Text& prompt) { return ShowFolderBrowser(owner_, prompt); }

bool PumpPendingMessages(HWND dialog_window) {
  MSG message;
  // With PM_REMOVE, PeekMessageW returns at once when the queue is empty, so this never waits.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Returning right after the repost leaves any later messages queued for the main loop.
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    // IsDialogMessageW dispatches the messages it takes, so those skip the translate and dispatch
    // steps.
    if (dialog_window != nullptr && IsDialogMessageW(dialog_window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace dirloom
