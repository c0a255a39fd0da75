#include "app/win32/main_window.h"

#include <uxtheme.h>

#include <utility>

#include "app/win32/wait_seconds.h"
#include "platform/failure.h"
#include "platform/windows/resource_ids.h"
#include "platform/windows/system_message.h"
#include "platform/windows/unique_handle.h"

namespace dirloom {
namespace {

constexpr wchar_t kMainWindowClass[] = L"DirloomMainWindow";
// A fixed single border with a minimise button and no maximise button.
constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kMainWindowExStyle = 0;
// Command identifiers of the controls, clear of IDOK and IDCANCEL, which Enter and Esc send.
constexpr int kFirstControlId = 100;

int CommandId(ControlId id) { return kFirstControlId + static_cast<int>(id); }

HMENU MenuId(ControlId id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(CommandId(id))); }

// A list or text box keeps the system's own colours for its kind.
Paint SystemTextBoxPaint() {
  return {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColorBrush(COLOR_WINDOW)};
}

}  // namespace

MainWindow::MainWindow(MainWindowContext context) : context_(std::move(context)) {
  own_ui_ = std::make_unique<Win32Ui>(nullptr, &pointer_);
  ui_ = context_.ui != nullptr ? context_.ui : own_ui_.get();
  if (!context_.splash_wait) context_.splash_wait = WaitSeconds;
  RegisterWindowClass(kMainWindowClass, OwnedWindowProc<MainWindow>);
  // The window reaches this object only once it is whole: should a control fail, the window
  // goes with the exception and no message finds a half-made object.
  own_window_.reset(CreateWindowExW(kMainWindowExStyle, kMainWindowClass, L"", kMainWindowStyle,
                                    CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                                    GetModuleHandleW(nullptr), nullptr));
  window_ = own_window_.get();
  if (window_ == nullptr) {
    throw Failure(u"The main window cannot be created (" + SystemMessage(GetLastError()) + u")");
  }
  pointer_.set_window(window_);
  own_ui_->set_owner(window_);
  splash_ = std::make_unique<Splash>(context_.fs, context_.settings, *ui_, context_.program_folder,
                                     context_.splash_wait);
  CreateControls();
  LayOut(WindowDpi(window_));
  controller_ = std::make_unique<MainWindowController>(
      context_, *ui_, *list_, [this](const Text& text) { SetPreviewText(text); });
  drop_target_ = new DropTarget(
      [](IDataObject* data, DWORD* effect) { *effect = DropEffect(OffersFileList(data), *effect); },
      [this](IDataObject* data, DWORD* effect) {
        const auto paths = DroppedPaths(data);
        *effect = DropEffect(paths.has_value(), *effect);
        if (paths) controller_->Dropped(*paths);
      });
  drop_registered_ = SUCCEEDED(RegisterDragDrop(list_->hwnd(), drop_target_));
  AttachOwner(window_, this);
}

MainWindow::~MainWindow() {
  if (std::exchange(drop_registered_, false)) RevokeDragDrop(list_->hwnd());
  own_window_.reset();
  drop_target_->Release();
}

void MainWindow::CreateControls() {
  const WindowLayout& layout = MainWindowLayout();
  window_paint_ = brushes_.For(layout.colours);
  // Created in their keyboard order, which Windows takes for the tab order.
  for (const ControlId id : TabOrder(layout)) {
    const ControlLayout& control = FindControl(layout, id);
    const std::wstring text = ToWide(control.text);
    HWND hwnd = nullptr;
    switch (control.kind) {
      case ControlKind::kPushButton:
        hwnd = CreateWindowExW(0, WC_BUTTONW, text.c_str(),
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 0, 0,
                               window_, MenuId(id), nullptr, nullptr);
        break;
      case ControlKind::kListView: {
        // Screen readers name a list after the label just before it, or its own text.
        const std::wstring caption = ToWide(kListColumnHeading);
        CreateWindowExW(0, WC_STATICW, caption.c_str(), WS_CHILD | SS_LEFT, 0, 0, 0, 0, window_,
                        nullptr, nullptr, nullptr);
        list_ = std::make_unique<ListViewFileList>(window_, CommandId(id));
        hwnd = list_->hwnd();
        SetWindowTextW(hwnd, caption.c_str());
        WatchPointer(ListView_GetHeader(hwnd));
        break;
      }
      case ControlKind::kFrame:
        hwnd = CreateWindowExW(0, WC_BUTTONW, text.c_str(), WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0,
                               0, 0, 0, window_, MenuId(id), nullptr, nullptr);
        break;
      case ControlKind::kTextBox:
        // A sibling of its frame, placed within it: the frame would keep its notifications.
        // The pane shows a file as the program reads it; typing there would change nothing.
        hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, text.c_str(),
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                                   ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL,
                               0, 0, 0, 0, window_, MenuId(id), nullptr, nullptr);
        SendMessageW(hwnd, EM_SETLIMITTEXT, 0, 0);
        break;
      default:
        continue;
    }
    if (hwnd == nullptr) {
      throw Failure(u"The window's controls cannot be created (" + SystemMessage(GetLastError()) +
                    u")");
    }
    controls_[id] = hwnd;
    layout_of_[hwnd] = &control;
    WatchPointer(hwnd);
    if (control.colours) paints_[hwnd] = brushes_.For(*control.colours);
    if (!control.tooltip.empty()) AddTooltip(hwnd, control.tooltip);
  }
}

// A control, or a window inside one, shows the window's pointer and gives its cue, whether or
// not it would ask its parent.
void MainWindow::WatchPointer(HWND control) {
  SetWindowSubclass(control, ControlProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK MainWindow::ControlProc(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR, DWORD_PTR form_pointer) {
  auto* form = reinterpret_cast<MainWindow*>(form_pointer);
  if (message == WM_SETCURSOR) {
    if (HIWORD(lparam) == WM_MOUSEMOVE) form->OnPointerMove(control);
    if (form->pointer_.OnSetCursor(lparam)) return TRUE;
  } else if (message == WM_GETDLGCODE) {
    // The read-only pane has no use for Tab, Enter or Esc: they move on as everywhere else.
    const auto found = form->layout_of_.find(control);
    if (found != form->layout_of_.end() && found->second->kind == ControlKind::kTextBox) {
      return DefSubclassProc(control, message, wparam, lparam) &
             ~(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
    }
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, ControlProc, 0);
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

void MainWindow::AddTooltip(HWND control, TextView text) {
  if (tooltip_ == nullptr) {
    tooltip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
  }
  std::wstring tip = ToWide(text);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = tip.data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::LayOut(double dpi) {
  dpi_ = dpi;
  const WindowLayout& layout = MainWindowLayout();
  // The fonts of the last scale go once no control uses them, at the end.
  std::vector<std::pair<Font, UniqueFont>> old_fonts = std::exchange(fonts_, {});
  const auto font_for = [&](const Font& font) {
    for (const auto& [made, handle] : fonts_) {
      if (made == font) return handle.get();
    }
    return fonts_.emplace_back(font, MakeFont(font, dpi)).second.get();
  };
  for (const auto& [id, hwnd] : controls_) {
    const ControlLayout& control = FindControl(layout, id);
    const PixelRect at = ToPixels(ClientRect(layout, id), dpi);
    SetWindowPos(hwnd, nullptr, at.left, at.top, at.width, at.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_for(control.font)), TRUE);
  }
  if (tooltip_ != nullptr) {
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, TwipsToPixels(layout.client.width / 2, dpi));
  }
  SetClientSize({TwipsToPixels(layout.client.width, dpi), TwipsToPixels(layout.client.height, dpi)},
                dpi);
  if (list_->ColumnCount() > 0) {
    ListView_SetColumnWidth(list_->hwnd(), 0, TwipsToPixels(kListColumnWidth, dpi));
  }
}

void MainWindow::SetClientSize(SIZE client, double dpi) {
  const auto resize = [&](SIZE outer) {
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  resize(OuterSize(client, kMainWindowStyle, kMainWindowExStyle, dpi));
  // The borders and title bar as they came out, which the system may draw at another scale.
  RECT outer;
  RECT inner;
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &inner);
  resize({client.cx + (outer.right - outer.left) - inner.right,
          client.cy + (outer.bottom - outer.top) - inner.bottom});
}

void MainWindow::Load() {
  StartUp(*this, StartupContext{context_.fs, context_.shell, context_.program_folder,
                                controller_->random(), context_.seconds_since_midnight, ui_});
}

void MainWindow::Unload() {
  splash_->Close();
  if (window_ != nullptr) DestroyWindow(window_);
  PostQuitMessage(0);
}

void MainWindow::TakeButtonFaceColour() {
  const Paint face{GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT),
                   GetSysColorBrush(COLOR_BTNFACE)};
  window_paint_ = face;
  for (const auto& [hwnd, control] : layout_of_) {
    if (control->kind == ControlKind::kFrame || control->kind == ControlKind::kCheckBox) {
      paints_[hwnd] = face;
    }
  }
  InvalidateRect(window_, nullptr, TRUE);
}

void MainWindow::SetCaption(const Text& caption) {
  SetWindowTextW(window_, ToWide(caption).c_str());
}

void MainWindow::SetProgramIcon() {
  const int sizes[2][2] = {{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)},
                           {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}};
  const WPARAM kinds[2] = {ICON_BIG, ICON_SMALL};
  for (int i = 0; i < 2; ++i) {
    HICON icon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(DIRLOOM_ICON_ID),
                                      IMAGE_ICON, sizes[i][0], sizes[i][1], LR_DEFAULTCOLOR));
    SendMessageW(window_, WM_SETICON, kinds[i], reinterpret_cast<LPARAM>(icon));
    icons_[i].reset(icon);
  }
}

void MainWindow::SetPointerImage(const Text& cursor_file) { pointer_.LoadCustomImage(cursor_file); }

void MainWindow::SetPreviewText(const Text& text) {
  // Drawn once, whole, when the new text is in: the control would otherwise scroll to the
  // end of the text and back, which can leave traces of what it scrolled over.
  const HWND pane = Control(ControlId::kPreview);
  SendMessageW(pane, WM_SETREDRAW, FALSE, 0);
  SetWindowTextW(pane, WindowsLines(text).c_str());
  SendMessageW(pane, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(pane, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE);
}

void MainWindow::AddListColumn(TextView heading, double width_twips) {
  list_->AddColumn(heading, TwipsToPixels(width_twips, dpi_));
}

// A skin that can be read puts the window's controls in the system's visual style, as the
// file browser shows them: Win32 has no style sheets.
void MainWindow::ApplyStyleSheet(const Text& path) {
  if (!UniqueFile(CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))) {
    return;
  }
  EnumChildWindows(
      window_,
      [](HWND control, LPARAM) {
        SetWindowTheme(control, L"Explorer", nullptr);
        return TRUE;
      },
      0);
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void MainWindow::OnCommand(int id) {
  // Enter and Esc (IDOK, IDCANCEL) mean nothing here.
  if (id >= kFirstControlId) controller_->Click(static_cast<ControlId>(id - kFirstControlId));
}

LRESULT MainWindow::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != list_->hwnd()) return 0;
  switch (header.code) {
    case LVN_GETDISPINFOW:
      list_->OnGetDispInfo(*reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header)));
      return 0;
    case LVN_ODFINDITEMW:
      return -1;
    case NM_CLICK:
      controller_->ListClicked();
      return 0;
    case NM_DBLCLK:
      controller_->RemoveGesture();
      return 0;
    case LVN_KEYDOWN:
      // Delete with or without Shift, Ctrl or Alt.
      if (reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey == VK_DELETE) {
        controller_->RemoveGesture();
      }
      return 0;
    default:
      return 0;
  }
}

// The cue of the control under the pointer, or of the window's own background; a window
// inside a control (the list's header) counts as that control.
void MainWindow::OnPointerMove(HWND under) {
  for (HWND hwnd = under; hwnd != nullptr; hwnd = GetParent(hwnd)) {
    if (hwnd == window_) return controller_->PointerOver(MainWindowLayout().cue);
    const auto found = layout_of_.find(hwnd);
    if (found != layout_of_.end()) return controller_->PointerOver(found->second->cue);
  }
}

LRESULT MainWindow::OnControlColour(HDC dc, HWND control) {
  if (const auto paint = paints_.find(control); paint != paints_.end()) {
    return ApplyPaint(dc, paint->second);
  }
  const auto found = layout_of_.find(control);
  if (found != layout_of_.end() && found->second->kind == ControlKind::kTextBox) {
    return ApplyPaint(dc, SystemTextBoxPaint());
  }
  // Buttons: the corners around their face show the window's background.
  return ApplyPaint(dc, window_paint_);
}

LRESULT MainWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED) OnCommand(LOWORD(wparam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lparam));
    case WM_SETCURSOR:
      if (HIWORD(lparam) == WM_MOUSEMOVE) OnPointerMove(reinterpret_cast<HWND>(wparam));
      if (pointer_.OnSetCursor(lparam)) return TRUE;
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
      return OnControlColour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client, window_paint_.brush);
      return 1;
    }
    case WM_ACTIVATE:
      // The focus leaves with the window and comes back where it was; at first, to the first
      // control in the keyboard order.
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window_, focus)) focus_ = focus;
      } else if (HIWORD(wparam) == 0) {
        SetFocus(focus_ != nullptr ? focus_ : Control(TabOrder(MainWindowLayout()).front()));
      }
      return 0;
    case WM_DPICHANGED: {
      LayOut(LOWORD(wparam));
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_DESTROY:
      if (std::exchange(drop_registered_, false)) RevokeDragDrop(list_->hwnd());
      break;
    case WM_NCDESTROY: {
      own_window_.release();  // the system destroys it
      const HWND window = std::exchange(window_, nullptr);
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      return DefWindowProcW(window, message, wparam, lparam);
    }
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

int RunMessageLoop(HWND main_window) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and the arrow keys move between the controls.
    if (IsWindow(main_window) && IsDialogMessageW(main_window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace dirloom
