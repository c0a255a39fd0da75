#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/form/home_page.h"
#include "app/form/layout.h"
#include "app/form/splash_plan.h"
#include "app/form/startup.h"
#include "app/win32/drop_target.h"
#include "app/win32/file_list_view.h"
#include "app/win32/look.h"
#include "app/win32/skin_framework.h"
#include "app/win32/splash.h"
#include "app/win32/wait_seconds.h"
#include "filelist/list_commands.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/shell.h"
#include "platform/windows/win32_ui.h"
#include "platform/windows/win32_window_pointer.h"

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
class Form1 : private StartupWindow {
 public:
  explicit Form1(Form1Context context);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Start-up, before the window is first shown.
  void Form_Load();
  // The window closes: every window of the program goes, and the message loop ends.
  void Form_Unload();

  HWND hwnd() const { return window_; }
  HWND Control(ControlId id) const { return controls_.at(id); }
  double dpi() const { return dpi_; }
  HWND tooltip() const { return tooltip_; }
  Ui& ui() { return *ui_; }
  Win32WindowPointer& pointer() { return pointer_; }
  Splash& splash() { return *splash_; }
  ListViewFileList& ListView1() { return *list_; }
  IDropTarget& drop_target() { return *drop_target_; }

  void PushButton1_Click();
  void PushButton2_Click();
  void PushButton3_Click();
  void PushButton4_Click();
  void PushButton5_Click();
  void PushButton6_Click();
  void ListView1_Click();
  void ListView1_DblClick();
  void ListView1_KeyDown(WORD key);
  void ListView1_OLEDragOver(IDataObject* data, DWORD* effect);
  void ListView1_OLEDragDrop(IDataObject* data, DWORD* effect);

 private:
  // Start-up's steps on this window.
  void TakeButtonFaceColour() override;
  SkinEngine& Skin() override { return *SkinFramework1; }
  void ApplySkinToWindow() override { SkinFramework1->ApplyWindow(window_); }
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
  ListCommandContext ListContext();

  Form1Context context_;
  HWND window_ = nullptr;
  double dpi_ = 96;
  Win32WindowPointer pointer_;
  std::unique_ptr<Win32Ui> own_ui_;
  Ui* ui_;
  std::unique_ptr<SkinFramework> own_skin_;
  SkinFramework* SkinFramework1;
  std::unique_ptr<StdRandomSource> own_random_;
  std::unique_ptr<Splash> splash_;
  std::unique_ptr<ListViewFileList> list_;
  DropTarget* drop_target_ = nullptr;
  bool drop_registered_ = false;
  HWND tooltip_ = nullptr;
  std::map<ControlId, HWND> controls_;
  // By control window: its layout entry, and the paint of those that set their own colours.
  std::map<HWND, const ControlLayout*> layout_of_;
  std::map<HWND, Paint> paints_;
  Paint window_paint_{};
  BrushCache brushes_;
  std::vector<std::pair<Font, HFONT>> fonts_;  // for the current DPI
  HICON icons_[2] = {};
};

// Runs the program's message loop until the main window ends it; the exit status.
int RunMessageLoop(HWND main_window);

}  // namespace dirloom
