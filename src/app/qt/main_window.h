#pragma once

#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "app/form/layout.h"
#include "app/form/main_window_controller.h"
#include "app/form/startup.h"
#include "app/qt/file_list_view.h"
#include "app/qt/splash.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/window_pointer.h"

namespace dirloom {

// The main window on Qt: the controls of its layout, each event forwarded to the controller.
class MainWindow : public QWidget, private StartupWindow {
  Q_OBJECT

 public:
  explicit MainWindow(MainWindowContext context);
  ~MainWindow() override;

  // Start-up, before the window is first shown.
  void Load();
  // The window closes: the program ends.
  void Unload();

  Ui& ui() { return *ui_; }
  WindowPointer& pointer() { return pointer_; }
  Splash& splash() { return *splash_; }
  QWidget* control(ControlId id) const { return controls_.at(id); }
  QPushButton* button(ControlId id) const { return static_cast<QPushButton*>(control(id)); }
  FileListView* list() const { return list_; }
  QPlainTextEdit* preview() const { return preview_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Start-up's steps on this window.
  void TakeButtonFaceColour() override;
  void ApplyStyleSheet(const Text& path) override;
  void CenterOnScreen() override;
  void SetCaption(const Text& caption) override;
  void SetProgramIcon() override;
  void SetPointerImage(const Text& cursor_file) override;
  void SplashShow() override;
  void SetPreviewText(const Text& text) override;
  void AddListColumn(TextView heading, double width_twips) override;

  QWidget* MakeControl(const ControlLayout& control);
  void LayOut();
  void Wire();
  void WatchPointerMoves();

  MainWindowContext context_;
  WindowPointer pointer_;
  std::unique_ptr<QtUi> own_ui_;
  Ui* ui_;
  std::map<ControlId, QWidget*> controls_;
  FileListView* list_ = nullptr;
  QPlainTextEdit* preview_ = nullptr;
  std::unique_ptr<MainWindowController> controller_;
  std::unique_ptr<Splash> splash_;
  // The pointer kind that moving over each control asks for, by the control's outermost
  // widget.
  QHash<QWidget*, std::optional<PointerKind>> cues_;
};

}  // namespace dirloom
