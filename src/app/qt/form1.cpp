/*
 * Builds the main window from its layout description and routes each control's events to plain
 * command functions. The constructor takes the injected Ui, skin and random source or makes its
 * own. LayOut then creates the widgets, Wire connects their signals, and WatchPointerMoves hooks
 * the pointer filter into them, which needs the widgets to exist already. Form_Load runs start-up
 * through the StartupWindow overrides, and ListContext bundles the shared services and the list
 * for each list command. Closing the window ends the application.
 */
#include "app/qt/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMouseEvent>

#include "app/companions.h"
#include "app/form/pointer_cues.h"
#include "app/qt/cursor_file.h"
#include "app/qt/look.h"
#include "app/qt/startup.h"
#include "app/qt/twips.h"
#include "app/start_creating.h"
#include "create/format_guidance.h"
#include "filelist/list_commands.h"
#include "platform/qt/qt_text.h"

namespace dirloom {

Form1::Form1(Form1Context context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(std::move(context)),
      pointer_(this) {
  // The own Ui is always made, even when one is injected; ui_ points at whichever applies.
  own_ui_ = std::make_unique<QtUi>(this, &pointer_);
  ui_ = context_.ui != nullptr ? context_.ui : own_ui_.get();
  if (context_.skin == nullptr) own_skin_ = std::make_unique<SkinFramework>();
  SkinFramework1 = context_.skin != nullptr ? context_.skin : own_skin_.get();
  if (context_.random == nullptr) {
    own_random_ = std::make_unique<StdRandomSource>();
    // Written back into context_.random, so Form_Load can dereference it whether or not one was
    // injected.
    context_.random = own_random_.get();
  }
  splash_ = std::make_unique<Splash>(context_.fs, context_.settings, context_.program_folder,
                                     context_.splash_wait);
  LayOut();
  Wire();
  // Must follow LayOut, since findChildren sees only widgets already created.
  WatchPointerMoves();
}

Form1::~Form1() = default;

QWidget* Form1::MakeControl(const ControlLayout& control) {
  // A parent must come before its children in layout.controls: controls_.at throws for an id not
  // yet made.
  QWidget* parent = control.parent == ControlId::kNone ? this : controls_.at(control.parent);
  const QString text = ToQString(Text(control.text));
  switch (control.kind) {
    case ControlKind::kPushButton: {
      auto* button = new QPushButton(text, parent);
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::kListView:
      return new FileListView(parent);
    case ControlKind::kFrame:
      return new QGroupBox(text, parent);
    case ControlKind::kTextBox: {
      auto* box = new QPlainTextEdit(parent);
      box->setPlainText(text);
      // The pane shows a file as the program reads it; typing there would change nothing.
      box->setReadOnly(true);
      return box;
    }
    default:
      return new QWidget(parent);
  }
}

void Form1::LayOut() {
  const WindowLayout& layout = Form1Layout();
  setObjectName(QLatin1String(layout.name));
  setFixedSize(Px(layout.client.width), Px(layout.client.height));
  setFont(QtFont(layout.font));
  SetColours(this, layout.colours);
  // The window's own cue, found last when the walk up from a control meets no cue of its own.
  cues_.insert(this, layout.cue);
  for (const ControlLayout& control : layout.controls) {
    QWidget* widget = MakeControl(control);
    widget->setObjectName(QLatin1String(control.name));
    widget->setGeometry(PxRect(control.rect));
    if (!control.tooltip.empty()) widget->setToolTip(ToQString(Text(control.tooltip)));
    // Only a font that differs from the window's is set, so the other controls inherit the
    // window's.
    if (control.font != layout.font) widget->setFont(QtFont(control.font));
    if (control.colours) {
      SetColours(widget, *control.colours);
    } else {
      KeepSystemText(widget);
    }
    if (control.cue != kNoCue) cues_.insert(widget, control.cue);
    controls_[control.id] = widget;
  }
  // Each cast assumes the layout gives that id the matching kind of control; at() throws if the id
  // is absent.
  PushButton1 = static_cast<QPushButton*>(controls_.at(ControlId::kPushButton1));
  PushButton2 = static_cast<QPushButton*>(controls_.at(ControlId::kPushButton2));
  PushButton3 = static_cast<QPushButton*>(controls_.at(ControlId::kPushButton3));
  PushButton4 = static_cast<QPushButton*>(controls_.at(ControlId::kPushButton4));
  PushButton5 = static_cast<QPushButton*>(controls_.at(ControlId::kPushButton5));
  PushButton6 = static_cast<QPushButton*>(controls_.at(ControlId::kPushButton6));
  ListView1 = static_cast<FileListView*>(controls_.at(ControlId::kListView1));
  Frame6 = static_cast<QGroupBox*>(controls_.at(ControlId::kFrame6));
  Text2 = static_cast<QPlainTextEdit*>(controls_.at(ControlId::kText2));

  // Pairwise calls chain the whole order: for ids A, B, C it sets A before B, then B before C.
  const std::vector<ControlId> order = TabOrder(layout);
  for (size_t i = 1; i < order.size(); ++i) {
    setTabOrder(controls_.at(order[i - 1]), controls_.at(order[i]));
  }
}

void Form1::Wire() {
  connect(PushButton1, &QPushButton::clicked, this, &Form1::PushButton1_Click);
  connect(PushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
  connect(PushButton3, &QPushButton::clicked, this, &Form1::PushButton3_Click);
  connect(PushButton4, &QPushButton::clicked, this, &Form1::PushButton4_Click);
  connect(PushButton5, &QPushButton::clicked, this, &Form1::PushButton5_Click);
  connect(PushButton6, &QPushButton::clicked, this, &Form1::PushButton6_Click);
  connect(ListView1, &QAbstractItemView::clicked, this, &Form1::ListView1_Click);
  connect(ListView1, &QAbstractItemView::doubleClicked, this, &Form1::ListView1_DblClick);
  connect(ListView1, &FileListView::KeyDown, this, &Form1::ListView1_KeyDown);
  connect(ListView1, &FileListView::DraggedOver, this, &Form1::ListView1_OLEDragOver);
  connect(ListView1, &FileListView::Dropped, this, &Form1::ListView1_OLEDragDrop);
}

// Every widget of the window reports pointer moves, buttons pressed or not.
void Form1::WatchPointerMoves() {
  setMouseTracking(true);
  installEventFilter(this);
  const auto widgets = findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // The filter only watches: every path returns false, so each event still reaches its widget.
  if (event->type() != QEvent::MouseMove || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // A move that a child passed up to its parent belongs to the child's control alone.
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  // The child carries this filter too and cues for itself.
  if (widget->childAt(at) != nullptr) return false;
  // Walks up to the first widget with a cue, so an inner part such as a list's viewport takes its
  // control's cue; a chain with none changes nothing.
  for (QWidget* control = widget; control != nullptr; control = control->parentWidget()) {
    const auto cue = cues_.constFind(control);
    if (cue != cues_.constEnd()) {
      PointerCue(*ui_, cue.value());
      break;
    }
  }
  return false;
}

void Form1::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

void Form1::Form_Load() {
  // Start-up gets the ui_ and random source chosen in the constructor.
  FormLoad(*this, StartupContext{context_.fs, context_.shell, context_.program_folder,
                                 *context_.random, context_.seconds_since_midnight, ui_});
}

void Form1::TakeButtonFaceColour() { dirloom::TakeButtonFaceColour(this); }

void Form1::ApplySkinToWindow() { SkinFramework1->ApplyWindow(this); }

void Form1::CenterOnScreen() { CenterForm(this); }

void Form1::SetCaption(const Text& caption) { setWindowTitle(ToQString(caption)); }

void Form1::SetProgramIcon() { setWindowIcon(QIcon(QStringLiteral(":/dirloom/dirloom.png"))); }

void Form1::SetPointerImage(const Text& cursor_file) {
  pointer_.SetCustomImage(LoadCursorFile(ToQString(cursor_file)));
}

void Form1::SplashShow() { splash_->SplashShow(); }

void Form1::SetPreviewText(const Text& text) { Text2->setPlainText(ToQString(text)); }

void Form1::AddListColumn(TextView heading, double width_twips) {
  // The heading's width arrives in twips and becomes whole pixels here.
  ListView1->AddColumn(ToQString(Text(heading)), Px(width_twips));
}

void Form1::Form_Unload() {
  // The splash is closed before the event loop is told to end.
  splash_->close();
  QCoreApplication::quit();
}

void Form1::PushButton1_Click() {
  ShowFormatGuidance(*ui_, context_.shell, HelpPagePath(context_.program_folder));
}

void Form1::PushButton2_Click() {
  StartCreatingFolders(*ListView1, context_.fs, context_.settings, *ui_, context_.shell,
                       context_.program_folder);
}

// Built fresh for each command; it holds references to the services and the list, not copies of
// them.
ListCommandContext Form1::ListContext() {
  return ListCommandContext{context_.fs,       *ui_,       context_.shell,
                            context_.settings, *ListView1, context_.program_folder};
}

void Form1::PushButton3_Click() {
  auto context = ListContext();
  PushButton3Click(context);
}

void Form1::PushButton4_Click() {
  auto context = ListContext();
  PushButton4Click(context);
}

void Form1::PushButton5_Click() {
  auto context = ListContext();
  PushButton5Click(context);
}

void Form1::PushButton6_Click() {
  auto context = ListContext();
  PushButton6Click(context);
}

void Form1::ListView1_Click() {
  auto context = ListContext();
  // The pane changes only when PreviewSelected returns text; otherwise it keeps what it showed.
  if (const auto text = PreviewSelected(context)) Text2->setPlainText(ToQString(*text));
}

void Form1::ListView1_DblClick() { RemoveSelected(*ListView1); }

void Form1::ListView1_KeyDown(int key, Qt::KeyboardModifiers) {
  // Delete with or without Shift, Ctrl or Alt.
  if (key == Qt::Key_Delete) RemoveSelected(*ListView1);
}

void Form1::ListView1_OLEDragOver(QDragMoveEvent* event) {
  // Accepted only when every offered item is a local file and AcceptsDrag agrees; ignoring refuses
  // this move, and the check runs again at the next move.
  if (AcceptsDrag(DroppedPaths(event->mimeData()).has_value())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void Form1::ListView1_OLEDragDrop(QDropEvent* event) {
  // The paths are read again at the drop, not kept from the last move.
  const auto paths = DroppedPaths(event->mimeData());
  if (!paths) {
    event->ignore();
    return;
  }
  // The drop is accepted before the command runs, which then adds or handles the paths.
  event->acceptProposedAction();
  auto context = ListContext();
  DropPaths(context, *paths);
}

}  // namespace dirloom
