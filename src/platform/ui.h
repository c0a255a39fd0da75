#pragma once

#include <vector>

#include "platform/text.h"

namespace dirloom {

inline constexpr char16_t kAppTitle[] = u"Dirloom";

// What a message box is for; it decides the buttons and the sign beside the text.
enum class MessageKind {
  kNotice,    // a statement, with OK
  kQuestion,  // Yes and No, Yes the default
  kWarning,   // an error report or failure, with OK and the exclamation sign
};

enum class Answer { kOk, kYes, kNo };

// The main window's pointer kind.
enum class PointerKind {
  kDefault,    // each control's own pointer
  kHourglass,  // a command is busy
  kCustom,     // the hand image of the program folder
};

// One choice of the file dialog's type list: "All Files (*.*)" with {"*.*"}.
struct FileFilter {
  Text label;
  std::vector<Text> patterns;
};

struct PickFilesRequest {
  Text title;
  std::vector<FileFilter> filters;
  bool several = false;  // the user may pick more than one file
};

// What commands ask of the user and of the window. Texts break lines with a carriage return.
class Ui {
 public:
  virtual ~Ui() = default;

  // An empty caption means the application's title.
  virtual Answer MessageBox(const Text& text, MessageKind kind, const Text& caption = Text()) = 0;
  // The entered text, or an empty text on Cancel.
  virtual Text InputBox(const Text& prompt, const Text& default_text,
                        const Text& caption = Text()) = 0;
  // The full native paths of the picked files, in the dialog's order; none on Cancel.
  virtual std::vector<Text> PickFiles(const PickFilesRequest& request) = 0;
  // The chosen folder's path, or an empty text.
  virtual Text BrowseFolder(const Text& prompt) = 0;
  virtual void ProcessEvents() = 0;
  virtual PointerKind MousePointer() const = 0;
  virtual void SetMousePointer(PointerKind kind) = 0;
};

}  // namespace dirloom
