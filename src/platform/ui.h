#pragma once

#include "platform/text.h"

namespace dirloom {

// Message box styles, with the values the Windows message box takes.
inline constexpr int kStyleOk = 0;
inline constexpr int kStyleYesNo = 4;
inline constexpr int kStyleExclamation = 48;

// Pointer kinds of the main window.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;
inline constexpr int kPointerCustom = 99;

inline constexpr char16_t kAppTitle[] = u"Dirloom";

enum class Answer { kOk, kYes, kNo };

struct OpenFileDialogRequest {
  Text file_name;
  long flags = 0;
  Text title;
  Text filter;
};

// What commands ask of the user and of the window. Texts break lines with a carriage return.
class Ui {
 public:
  virtual ~Ui() = default;

  // An empty caption means the application's title.
  virtual Answer MessageBox(const Text& text, int style, const Text& caption = Text()) = 0;
  // The entered text, or an empty text on Cancel.
  virtual Text InputBox(const Text& prompt, const Text& default_text,
                        const Text& caption = Text()) = 0;
  // Empty on Cancel; one full path for one file; for several, the folder and the names
  // separated by U+0000.
  virtual Text OpenFileDialog(const OpenFileDialogRequest& request) = 0;
  // The chosen folder's path, or an empty text.
  virtual Text BrowseFolder(const Text& prompt) = 0;
  virtual void ProcessEvents() = 0;
  virtual int MousePointer() const = 0;
  virtual void SetMousePointer(int kind) = 0;
};

}  // namespace dirloom
