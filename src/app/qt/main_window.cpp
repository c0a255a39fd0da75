/*
 * Builds the main window from the layout data and passes every button press, list gesture, drop
 * and pointer move on to the controller. The constructor's order matters. LayOut creates the
 * widgets and fills controls_, list_ and preview_ before the controller is built over the list.
 * Wire then connects the signals, and WatchPointerMoves installs this window as event filter on
 * every widget that exists by then. cues_ maps a control's outermost widget to its pointer kind,
 * and eventFilter finds it by walking up the parents. Load runs start-up through the StartupWindow
 * steps below; closing the window calls Unload.
 */
#include "app/qt/main_window.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <cmath>

#include "app/qt/accessibility.h"
#include "app/qt/cursor_file.h"
#include "app/qt/look.h"
#include "app/qt/startup.h"
#include "app/qt/twips.h"
#include "app/qt/wait_seconds.h"
#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

// At a fractional scale, a scroll area's view covers a line of its frame unless that line
// starts on a whole device pixel: such an area moves its near edges in, and its far edges,
// by the one to three pixels that take them there.
QRect WholeFrame(const QWidget* widget, QRect rect) {
  // Only scroll areas are adjusted; every other widget keeps the rectangle as given.
  if (qobject_cast<const QAbstractScrollArea*>(widget) == nullptr) return rect;
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
  // Tries the edge and up to three pixels beyond it in the direction of `step`. At ratio 1.5 a
  // left edge of 3 lands on 4.5 device pixels, so it moves to 4, which lands on 6. If none of the
  // four lands on a whole pixel (ratio 1.1, say), the edge stays where it was.
  const auto whole = [ratio](int from, int step) {
    for (int moved = 0; moved < 4; ++moved) {
      const double edge = (from + moved * step) * ratio;
      if (std::abs(edge - std::round(edge)) < 1e-6) return from + moved * step;
    }
    return from;
  };
  const int left = whole(rect.left(), 1);
  const int top = whole(rect.top(), 1);
  // Right and bottom step by -1, so the rectangle can only shrink and never covers a neighbour.
  return QRect(QPoint(left, top), QPoint(whole(rect.right(), -1), whole(rect.bottom(), -1)));
}

// The preview: read-only, so it shows no text cursor; outlined while it has the focus, as
// the list is, so that its place in the keyboard order can be seen.
class PreviewPane : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The outline is painted after the text so that it lies on top.
    QPlainTextEdit::paintEvent(event);
    if (hasFocus()) PaintFocusOutline(viewport());
  }
  void focusInEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusInEvent(event);
    // Repaints at once so that the outline appears or disappears with the focus.
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
  }
};

}  // namespace

// CustomizeWindowHint turns off the default decorations, so the window has exactly the hints
// listed: a title, system menu, minimize and close, but no maximize.
MainWindow::MainWindow(MainWindowContext context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(std::move(context)),
      pointer_(this) {
  SetAccessibleRole(this, QAccessible::Window);
  own_ui_ = std::make_unique<QtUi>(this, &pointer_);
  // own_ui_ is always created, but it is used only when the context brings no ui of its own.
  ui_ = context_.ui != nullptr ? context_.ui : own_ui_.get();
  if (!context_.splash_wait) context_.splash_wait = WaitSeconds;
  LayOut();
  // Needs *list_, so it must come after LayOut. The controller shows preview text through
  // SetPreviewText.
  controller_ = std::make_unique<MainWindowController>(
      context_, *ui_, *list_, [this](const Text& text) { SetPreviewText(text); });
  splash_ = std::make_unique<Splash>(context_.fs, context_.settings, *ui_, context_.program_folder,
                                     context_.splash_wait);
  Wire();
  // Last, because findChildren sees only widgets that already exist.
  WatchPointerMoves();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::MakeControl(const ControlLayout& control) {
  // A parent must come before its children in layout.controls, or controls_.at throws
  // std::out_of_range.
  QWidget* parent = control.parent == ControlId::kNone ? this : controls_.at(control.parent);
  const QString text = ToQString(Text(control.text));
  switch (control.kind) {
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(text, parent);
      // Turning off autoDefault keeps the focused button from being pressed as a dialog default;
      // Enter on a button is handled in eventFilter.
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::kListView:
      return new FileListView(parent);
    case ControlKind::kFrame:
      return new QGroupBox(text, parent);
    case ControlKind::kTextBox: {
      auto* box = new PreviewPane(parent);
      box->setPlainText(text);
      // The pane shows a file as the program reads it; typing there would change nothing.
      box->setReadOnly(true);
      return box;
    }
    // Kinds without their own widget become a plain QWidget.
    default:
      return new QWidget(parent);
  }
}

void MainWindow::LayOut() {
  const WindowLayout& layout = MainWindowLayout();
  setObjectName(QLatin1String(layout.name));
  // The window's size is fixed, converted from twips at the screen's dpi.
  setFixedSize(Px(layout.client.width), Px(layout.client.height));
  setFont(QtFont(layout.font));
  SetColours(this, layout.colours);
  cues_.insert(this, layout.cue);
  for (const ControlLayout& control : layout.controls) {
    QWidget* widget = MakeControl(control);
    widget->setObjectName(QLatin1String(control.name));
    // The rectangle goes from twips to pixels, then to whole device pixels for scroll areas.
    widget->setGeometry(WholeFrame(widget, PxRect(control.rect)));
    if (!control.tooltip.empty()) widget->setToolTip(ToQString(Text(control.tooltip)));
    // Only a font that differs from the window's is set; the others inherit it.
    if (control.font != layout.font) widget->setFont(QtFont(control.font));
    if (control.colours) {
      SetColours(widget, *control.colours);
    } else {
      KeepSystemText(widget);
    }
    if (control.cue) cues_.insert(widget, control.cue);
    // A second control with the same id replaces the first in the map.
    controls_[control.id] = widget;
  }
  // The casts rely on the layout giving these ids a list view and a text box; at throws if either
  // id is absent.
  list_ = static_cast<FileListView*>(controls_.at(ControlId::kFileList));
  preview_ = static_cast<QPlainTextEdit*>(controls_.at(ControlId::kPreview));

  const std::vector<ControlId> order = TabOrder(layout);
  // Chains neighbours: for A, B, C it sets A→B and then B→C.
  for (size_t i = 1; i < order.size(); ++i) {
    setTabOrder(controls_.at(order[i - 1]), controls_.at(order[i]));
  }
  // The window opens on the first control of the keyboard order.
  controls_.at(order.front())->setFocus();
  // Screen readers name the list after its one column and describe it with its hint.
  list_->setAccessibleName(ToQString(Text(kListColumnHeading)));
  // Reads the tooltip set in the loop above, so this must follow it.
  list_->setAccessibleDescription(list_->toolTip());
}

void MainWindow::Wire() {
  // Only push buttons are connected. Each lambda copies its id, since a structured binding cannot
  // be captured directly.
  for (const auto& [id, widget] : controls_) {
    if (auto* pressed = qobject_cast<QPushButton*>(widget)) {
      connect(pressed, &QPushButton::clicked, this, [this, id = id] { controller_->Click(id); });
    }
  }
  connect(list_, &QAbstractItemView::clicked, this, [this] { controller_->ListClicked(); });
  // A double-click removes the entry, as the Delete key does.
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] { controller_->RemoveGesture(); });
  connect(list_, &FileListView::KeyDown, this, [this](int key) {
    if (key == Qt::Key_Delete) controller_->RemoveGesture();
  });
  // Accepting on drag-over is what lets the later drop reach the list; other data shows as
  // refused.
  connect(list_, &FileListView::DraggedOver, this, [](QDragMoveEvent* event) {
    if (DroppedPaths(event->mimeData())) {
      event->acceptProposedAction();
    } else {
      event->ignore();
    }
  });
  connect(list_, &FileListView::Dropped, this, [this](QDropEvent* event) {
    const auto paths = DroppedPaths(event->mimeData());
    // An offer without paths is ignored, and the controller sees nothing.
    if (!paths) return event->ignore();
    event->acceptProposedAction();
    controller_->Dropped(*paths);
  });
}

// Every widget of the window reports pointer moves, buttons pressed or not.
void MainWindow::WatchPointerMoves() {
  setMouseTracking(true);
  installEventFilter(this);
  // findChildren searches every level, so nested widgets such as a scroll area's viewport are
  // watched too.
  const auto widgets = findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter presses a button that has the focus, as Space does.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QPushButton*>(watched);
    // Any other key press, and any key on a widget that is not a button, goes on unhandled.
    if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      // Returning true consumes the key, so the button does not see it as well.
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::MouseMove || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // A move that a child passed up to its parent belongs to the child's control alone.
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  // Qt passes a move that a child leaves unhandled up to its parent, with the point mapped there.
  // When the point lies on a child, that child's own filter call has already reported it.
  if (widget->childAt(at) != nullptr) return false;
  // Walks up from the widget, so a move over the list's viewport finds the list's cue. The first
  // widget in cues_ wins, even one whose cue is empty.
  for (QWidget* control = widget; control != nullptr; control = control->parentWidget()) {
    const auto cue = cues_.constFind(control);
    if (cue != cues_.constEnd()) {
      controller_->PointerOver(cue.value());
      break;
    }
  }
  return false;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Unload ends the application, so accepting only lets the window close.
  Unload();
  event->accept();
}

void MainWindow::Load() {
  // Start-up uses the controller's random source and this window's ui.
  StartUp(*this, StartupContext{context_.fs, context_.shell, context_.program_folder,
                                controller_->random(), context_.seconds_since_midnight, ui_});
}

void MainWindow::TakeButtonFaceColour() { dirloom::TakeButtonFaceColour(this); }

void MainWindow::ApplyStyleSheet(const Text& path) { dirloom::ApplyStyleSheet(this, path); }

void MainWindow::CenterOnScreen() { CenterForm(this); }

void MainWindow::SetCaption(const Text& caption) { setWindowTitle(ToQString(caption)); }

// A path in Qt's resource system.
void MainWindow::SetProgramIcon() { setWindowIcon(QIcon(QStringLiteral(":/dirloom/dirloom.png"))); }

void MainWindow::SetPointerImage(const Text& cursor_file) {
  pointer_.SetCustomImage(LoadCursorFile(ToQString(cursor_file)));
}

void MainWindow::SplashShow() { splash_->SplashShow(); }

void MainWindow::SetPreviewText(const Text& text) { preview_->setPlainText(ToQString(text)); }

void MainWindow::AddListColumn(TextView heading, double width_twips) {
  // The width is converted from twips to pixels.
  list_->AddColumn(ToQString(Text(heading)), Px(width_twips));
}

void MainWindow::Unload() {
  // The splash is a separate top-level window, so it is closed here before the application quits.
  splash_->close();
  QCoreApplication::quit();
}

}  // namespace dirloom
