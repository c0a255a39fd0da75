#pragma once

#include <QGroupBox>
#include <QHash>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "app/form/home_page.h"
#include "app/form/layout.h"
#include "app/form/startup.h"
#include "app/qt/file_list_view.h"
#include "app/qt/skin_framework.h"
#include "app/qt/splash.h"
#include "filelist/list_commands.h"
#include "platform/file_system.h"
#include "platform/qt/qt_ui.h"
#include "platform/qt/window_pointer.h"
#include "platform/settings_store.h"
#include "platform/shell.h"

namespace dirloom {

// What the main window works with. The optional members default to the real thing.
struct Form1Context {
  FileSystem& fs;
  SettingsStore& settings;
  Shell& shell;
  Text program_folder;
  RandomSource* random = nullptr;
  std::function<long()> seconds_since_midnight = SecondsSinceMidnight;
  Wait splash_wait = WaitSeconds;
  Ui* ui = nullptr;               // null: the window's own boxes and dialogs
  SkinFramework* skin = nullptr;  // null: the window's own skin engine
};

// The main window. It lays out the controls of its description and passes each event on to
// the command that handles it; the commands themselves are plain functions.
class Form1 : public QWidget, private StartupWindow {
  Q_OBJECT

 public:
  explicit Form1(Form1Context context);
  ~Form1() override;

  // Start-up, before the window is first shown.
  void Form_Load();
  // The window closes: the program ends.
  void Form_Unload();

  Ui& ui() { return *ui_; }
  WindowPointer& pointer() { return pointer_; }
  Splash& splash() { return *splash_; }

  QPushButton* PushButton1;
  QPushButton* PushButton2;
  QPushButton* PushButton3;
  QPushButton* PushButton4;
  QPushButton* PushButton5;
  QPushButton* PushButton6;
  FileListView* ListView1;
  QGroupBox* Frame6;
  QPlainTextEdit* Text2;

 public slots:
  void PushButton1_Click();
  void PushButton2_Click();
  void PushButton3_Click();
  void PushButton4_Click();
  void PushButton5_Click();
  void PushButton6_Click();
  void ListView1_Click();
  void ListView1_DblClick();
  void ListView1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void ListView1_OLEDragOver(QDragMoveEvent* event);
  void ListView1_OLEDragDrop(QDropEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Start-up's steps on this window.
  void TakeButtonFaceColour() override;
  SkinEngine& Skin() override { return *SkinFramework1; }
  void ApplySkinToWindow() override;
  void CenterOnScreen() override;
  void SetCaption(const Text& caption) override;
  void SetProgramIcon() override;
  void SetPointerImage(const Text& cursor_file) override;
  void SplashShow() override;
  void SetPreviewText(const Text& text) override;
  void AddListColumn(TextView heading, double width_twips) override;

  ListCommandContext ListContext();
  QWidget* MakeControl(const ControlLayout& control);
  void LayOut();
  void Wire();
  void WatchPointerMoves();

  Form1Context context_;
  WindowPointer pointer_;
  std::unique_ptr<QtUi> own_ui_;
  Ui* ui_;
  std::unique_ptr<SkinFramework> own_skin_;
  SkinFramework* SkinFramework1;
  std::unique_ptr<StdRandomSource> own_random_;
  std::unique_ptr<Splash> splash_;
  std::map<ControlId, QWidget*> controls_;
  // The pointer kind that moving over each control asks for, by the control's outermost
  // widget.
  QHash<QWidget*, int> cues_;
};

}  // namespace dirloom
