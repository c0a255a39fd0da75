#pragma once

#include <QString>
#include <QWidget>

#include "platform/qt/window_pointer.h"
#include "platform/ui.h"

namespace dirloom {

// The Ui port on Qt Widgets: modal boxes and dialogs over the main window, and the main
// window's pointer.
class QtUi : public Ui {
 public:
  QtUi(QWidget* window, WindowPointer* pointer) : window_(window), pointer_(pointer) {}

  Answer MessageBox(const Text& text, int style, const Text& caption) override;
  Text InputBox(const Text& prompt, const Text& default_text, const Text& caption) override;
  Text OpenFileDialog(const OpenFileDialogRequest& request) override;
  Text BrowseFolder(const Text& prompt) override;
  void ProcessEvents() override;
  int MousePointer() const override { return pointer_->kind(); }
  void SetMousePointer(int kind) override { pointer_->SetKind(kind); }

 private:
  QWidget* window_;
  WindowPointer* pointer_;
};

// The open-file dialog's filter ("Text|*.txt;*.log|All Files (*.*)|*.*|") in Qt's form
// ("Text (*.txt *.log);;All Files (*)"). "*.*" means every name, with or without a dot.
QString QtFileFilter(const Text& filter);

// One picked file: its path. Several: the folder (no closing separator except at a root),
// then each name, separated by U+0000. None: empty.
Text OpenFileResult(const QStringList& picked);

}  // namespace dirloom
