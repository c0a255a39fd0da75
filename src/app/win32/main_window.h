#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/form/layout.h"
#include "app/form/main_window_controller.h"
#include "app/form/splash_plan.h"
#include "app/form/startup.h"
#include "app/win32/drop_target.h"
#include "app/win32/file_list_view.h"
#include "app/win32/look.h"
#include "app/win32/splash.h"
#include "app/win32/wait_seconds.h"
#include "platform/windows/win32_ui.h"
#include "platform/windows/win32_window_pointer.h"

namespace dirloom {

// The main window on Win32: the controls of its layout, each event forwarded to the
// controller.
class MainWindow : private StartupWindow {
 public:
  explicit MainWindow(MainWindowContext context);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Start-up, before the window is first shown.
  void Load();
  // The window closes: every window of the program goes, and the message loop ends.
  void Unload();

  HWND hwnd() const { return window_; }
  HWND Control(ControlId id) const { return controls_.at(id); }
  double dpi() const { return dpi_; }
  HWND tooltip() const { return tooltip_; }
  Ui& ui() { return *ui_; }
  Win32WindowPointer& pointer() { return pointer_; }
  Splash& splash() { return *splash_; }
  ListViewFileList& list() { return *list_; }
  IDropTarget& drop_target() { return *drop_target_; }

 private:
  // Start-up's steps on this window.
  void TakeButtonFaceColour() override;
  void ApplyStyleSheet(const Text& path) override;
  void CenterOnScreen() override { CenterForm(window_); }
  void SetCaption(const Text& caption) override;
  void SetProgramIcon() override;
  void SetPointerImage(const Text& cursor_file) override;
  void SplashShow() override { splash_->SplashShow(); }
  void SetPreviewText(const Text& text) override;
  void AddListColumn(TextView heading, double width_twips) override;

  template <typename Owner>
  friend LRESULT CALLBACK OwnedWindowProc(HWND, UINT, WPARAM, LPARAM);
  // The commands report their own failures; one that gets out of here is only told.
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnNotify(const NMHDR& header);
  LRESULT OnControlColour(HDC dc, HWND control);
  void OnCommand(int id);
  void OnPointerMove(HWND under);
  void CreateControls();
  void WatchPointer(HWND control);
  static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                      UINT_PTR, DWORD_PTR form);
  void AddTooltip(HWND control, TextView text);
  // Places the window and its controls and sets their fonts for `dpi`.
  void LayOut(double dpi);
  void SetClientSize(SIZE client, double dpi);

  MainWindowContext context_;
  UniqueWindow own_window_;  // until the system destroys it
  HWND window_ = nullptr;
  double dpi_ = 96;
  Win32WindowPointer pointer_;
  std::unique_ptr<Win32Ui> own_ui_;
  Ui* ui_;
  std::unique_ptr<Splash> splash_;
  std::unique_ptr<ListViewFileList> list_;
  std::unique_ptr<MainWindowController> controller_;
  DropTarget* drop_target_ = nullptr;
  bool drop_registered_ = false;
  HWND tooltip_ = nullptr;
  // The control that had the focus when the window last lost it.
  HWND focus_ = nullptr;
  std::map<ControlId, HWND> controls_;
  // By control window: its layout entry, and the paint of those that set their own colours.
  std::map<HWND, const ControlLayout*> layout_of_;
  std::map<HWND, Paint> paints_;
  Paint window_paint_{};
  BrushCache brushes_;
  std::vector<std::pair<Font, UniqueFont>> fonts_;  // for the current DPI
  UniqueIcon icons_[2];
};

// Runs the program's message loop until the main window ends it; the exit status.
int RunMessageLoop(HWND main_window);

}  // namespace dirloom
