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

  Answer MessageBox(const Text& text, MessageKind kind, const Text& caption) override;
  Text InputBox(const Text& prompt, const Text& default_text, const Text& caption) override;
  std::vector<Text> PickFiles(const PickFilesRequest& request) override;
  Text BrowseFolder(const Text& prompt) override;
  void ProcessEvents() override;
  PointerKind MousePointer() const override { return pointer_->kind(); }
  void SetMousePointer(PointerKind kind) override { pointer_->SetKind(kind); }

 private:
  QWidget* window_;
  WindowPointer* pointer_;
};

// The file dialog's type list in Qt's form ("Text (*.txt *.log);;All Files (*)"). "*.*" means
// every name, with or without a dot.
QString QtFileFilter(const std::vector<FileFilter>& filters);

}  // namespace dirloom
