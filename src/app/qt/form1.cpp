#include "app/qt/form1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>

#include "app/companions.h"
#include "app/form/pointer_cues.h"
#include "app/qt/startup.h"
#include "app/qt/twips.h"
#include "app/start_creating.h"
#include "create/format_guidance.h"
#include "filelist/list_commands.h"
#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

constexpr double kClientWidth = 8040;
constexpr double kClientHeight = 5520;
constexpr double kColumnWidth = 7000;

QFont ArialBold(double points) {
  QFont font;
  // Liberation Sans has Arial's metrics, for systems without Arial.
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPointSizeF(points);
  font.setBold(true);
  return font;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect at) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setFont(ArialBold(11.25));
  button->setGeometry(at);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

Form1::Form1(Form1Context context)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      context_(std::move(context)),
      pointer_(this) {
  own_ui_ = std::make_unique<QtUi>(this, &pointer_);
  ui_ = context_.ui != nullptr ? context_.ui : own_ui_.get();
  if (context_.skin == nullptr) own_skin_ = std::make_unique<SkinFramework>();
  SkinFramework1 = context_.skin != nullptr ? context_.skin : own_skin_.get();
  if (context_.random == nullptr) {
    own_random_ = std::make_unique<StdRandomSource>();
    context_.random = own_random_.get();
  }
  splash_ = std::make_unique<Splash>(context_.fs, context_.settings, context_.program_folder,
                                     context_.splash_wait);
  LayOut();
  Wire();
  WatchPointerMoves();
}

Form1::~Form1() = default;

void Form1::LayOut() {
  setObjectName(QStringLiteral("Form1"));
  setFixedSize(Px(kClientWidth), Px(kClientHeight));
  setFont(ArialBold(9));
  SetBackground(this, Qt::white);

  PushButton1 = MakeButton(this, "PushButton1", tr("Help"), PxRect(120, 120, 7800, 405));
  ListView1 = new FileListView(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setGeometry(PxRect(120, 630, 7800, 1815));
  ListView1->setToolTip(
      tr("Drag and drop files here. Double-click item to remove it. Move bar to right and out "
         "of window to reveal full names."));
  PushButton4 =
      MakeButton(this, "PushButton4", tr("Add Text File(s)"), PxRect(120, 2550, 3840, 405));
  PushButton3 = MakeButton(this, "PushButton3", tr("Add All Text File(s) In Folder"),
                           PxRect(4080, 2550, 3840, 405));
  PushButton5 = MakeButton(this, "PushButton5", tr("Clear List"), PxRect(120, 3060, 3840, 405));
  PushButton6 = MakeButton(this, "PushButton6", tr("Load Sample/Example Files"),
                           PxRect(4080, 3060, 3840, 405));
  Frame6 = new QGroupBox(tr("Click on file above - This is how your file appears to this software"),
                         this);
  Frame6->setObjectName(QStringLiteral("Frame6"));
  Frame6->setGeometry(PxRect(120, 3540, 7800, 1335));
  SetBackground(Frame6, Qt::white);
  Text2 = new QPlainTextEdit(Frame6);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(PxRect(240, 300, 7320, 855));
  Text2->setPlainText(QStringLiteral("Text2"));
  // The pane shows a file as the program reads it; typing there would change nothing.
  Text2->setReadOnly(true);
  PushButton2 =
      MakeButton(this, "PushButton2", tr("Start Creating Folders"), PxRect(120, 4995, 7800, 405));

  // Keyboard order: the list first, then as the user works down the window.
  setTabOrder(ListView1, PushButton1);
  setTabOrder(PushButton1, PushButton4);
  setTabOrder(PushButton4, PushButton3);
  setTabOrder(PushButton3, PushButton2);
  setTabOrder(PushButton2, PushButton5);
  setTabOrder(PushButton5, Text2);
  setTabOrder(Text2, PushButton6);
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
  cues_ = {
      {PushButton1, &Form1::PushButton1_MouseMove},
      {PushButton2, &Form1::PushButton2_MouseMove},
      {PushButton3, &Form1::PushButton3_MouseMove},
      {PushButton4, &Form1::PushButton4_MouseMove},
      {PushButton5, &Form1::PushButton5_MouseMove},
      {PushButton6, &Form1::PushButton6_MouseMove},
      {this, &Form1::Form_MouseMove},
      {Frame6, &Form1::Frame6_MouseMove},
      {ListView1, &Form1::ListView1_MouseMove},
      {Text2, &Form1::Text2_MouseMove},
  };
  setMouseTracking(true);
  installEventFilter(this);
  const auto widgets = findChildren<QWidget*>();
  for (QWidget* widget : widgets) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
  }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // A move that a child passed up to its parent belongs to the child's control alone.
  const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
  if (widget->childAt(at) != nullptr) return false;
  for (QWidget* control = widget; control != nullptr; control = control->parentWidget()) {
    const auto cue = cues_.constFind(control);
    if (cue != cues_.constEnd()) {
      (this->*cue.value())();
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
  ApplySkin(context_.fs, context_.program_folder, this, *SkinFramework1);
  CenterForm(this);
  setWindowTitle(ToQString(kAppTitle));
  setWindowIcon(QIcon(QStringLiteral(":/dirloom/dirloom.png")));
  pointer_.SetCustomImage(LoadHandPointer(context_.fs, context_.program_folder));
  OpenHomePageAtRandom(*context_.random, context_.seconds_since_midnight(), context_.shell,
                       HomePageAddress(context_.program_folder));
  splash_->SplashShow();
  Text2->setPlainText(QString());
  ListView1->AddColumn(tr("Text File(s)"), Px(kColumnWidth));
}

void Form1::Form_Unload() {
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
  if (const auto text = PreviewSelected(context)) Text2->setPlainText(ToQString(*text));
}

void Form1::ListView1_DblClick() { RemoveSelected(*ListView1); }

void Form1::ListView1_KeyDown(int key, Qt::KeyboardModifiers) {
  // Delete with or without Shift, Ctrl or Alt.
  if (key == Qt::Key_Delete) RemoveSelected(*ListView1);
}

void Form1::ListView1_OLEDragOver(QDragMoveEvent* event) {
  if (AcceptsDrag(DroppedPaths(event->mimeData()).has_value())) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void Form1::ListView1_OLEDragDrop(QDropEvent* event) {
  const auto paths = DroppedPaths(event->mimeData());
  if (!paths) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  auto context = ListContext();
  DropPaths(context, *paths);
}

void Form1::PushButton1_MouseMove() { PointerCue(*ui_, kPointerCustom); }
void Form1::PushButton2_MouseMove() { PointerCue(*ui_, kPointerCustom); }
void Form1::PushButton3_MouseMove() { PointerCue(*ui_, kPointerCustom); }
void Form1::PushButton4_MouseMove() { PointerCue(*ui_, kPointerCustom); }
void Form1::PushButton5_MouseMove() { PointerCue(*ui_, kPointerCustom); }
void Form1::PushButton6_MouseMove() { PointerCue(*ui_, kPointerCustom); }
void Form1::Form_MouseMove() { PointerCue(*ui_, kPointerDefault); }
void Form1::Frame6_MouseMove() { PointerCue(*ui_, kPointerDefault); }
void Form1::ListView1_MouseMove() { PointerCue(*ui_, kPointerDefault); }
void Form1::Text2_MouseMove() { PointerCue(*ui_, kPointerDefault); }

}  // namespace dirloom
