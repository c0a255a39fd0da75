#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "app/form/layout.h"
#include "app/qt/twips.h"
#include "platform/qt/qt_text.h"
#include "window_test_support.h"

namespace dirloom::testing {
namespace {

QWidget* Control(MainWindow& form, ControlId id) {
  if (id == ControlId::kNone) return &form;
  const std::string name(FindControl(MainWindowLayout(), id).name);
  return form.findChild<QWidget*>(QString::fromStdString(name));
}

// The grey level of the darkest pixel of `area` in a picture of `widget`: its text, where the
// area holds text on a light background.
int DarkestGrey(QWidget* widget, const QRect& area) {
  const QImage shot = widget->grab().toImage();
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      darkest = qMin(darkest, qGray(shot.pixel(x, y)));
  }
  return darkest;
}

}  // namespace

class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ClearSettings(); }

  void PlacesEveryControlWithItsTextAndFont() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    const WindowLayout& layout = MainWindowLayout();
    for (const ControlLayout& control : layout.controls) {
      QWidget* widget = Control(form, control.id);
      QVERIFY2(widget != nullptr, std::string(control.name).c_str());
      QCOMPARE(widget->geometry(), PxRect(control.rect));
      QCOMPARE(widget->parentWidget(), Control(form, control.parent));
      const QString text = ToQString(Text(control.text));
      if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);
      if (auto* frame = qobject_cast<QGroupBox*>(widget)) QCOMPARE(frame->title(), text);
      QCOMPARE(widget->toolTip(), ToQString(Text(control.tooltip)));
      QCOMPARE(widget->font().pointSizeF(), control.font.points);
      QCOMPARE(widget->font().bold(), control.font.bold);
      const QString family = QFontInfo(widget->font()).family();
      QVERIFY2(family == ToQString(Text(control.font.family)) ||
                   family == QLatin1String("Liberation Sans"),
               qPrintable(family));
    }
    QCOMPARE(form.font().pointSizeF(), layout.font.points);
    QCOMPARE(form.font().bold(), layout.font.bold);
    QCOMPARE(form.preview()->parentWidget(), form.control(ControlId::kPreviewFrame));
    // The conversion itself, against pixels worked out by hand at the offscreen 96 dpi
    // (15 twips to the pixel): checked only through Px, a wrong scale would pass.
    QCOMPARE(ScreenDpi(), 96.0);
    QCOMPARE(form.control(ControlId::kPreviewFrame)->geometry(), QRect(8, 236, 520, 89));
    QCOMPARE(form.preview()->geometry(), QRect(16, 20, 488, 57));
    // The client area, fixed.
    QCOMPARE(form.size(), QSize(Px(layout.client.width), Px(layout.client.height)));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form.palette().color(form.backgroundRole()), QColor(Qt::white));
    QCOMPARE(form.control(ControlId::kPreviewFrame)
                 ->palette()
                 .color(form.control(ControlId::kPreviewFrame)->backgroundRole()),
             QColor(Qt::white));
  }

  void TabsThroughTheControlsInTheirOrder() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    // Round the chain of the controls that take the focus (a frame does not), and back to
    // the first.
    std::vector<QWidget*> expected;
    for (const ControlId id : TabOrder(MainWindowLayout())) {
      QWidget* control = Control(form, id);
      if (control->focusPolicy() & Qt::TabFocus) expected.push_back(control);
    }
    expected.push_back(expected.front());
    QWidget* at = expected.front();
    for (size_t i = 1; i < expected.size(); ++i) {
      do {
        at = at->nextInFocusChain();
      } while (!(at->focusPolicy() & Qt::TabFocus) || at->focusProxy() != nullptr);
      QCOMPARE(at, expected[i]);
    }
  }

  // The window opens on the first control of the keyboard order, shown, Enter presses a
  // button as Space does, and the list bears its caption and hint for screen readers.
  void KeyboardFocusEnterAndListName() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), Control(form, TabOrder(MainWindowLayout()).front()));
    // The focused empty list shows that it has the focus, and stops once it has gone.
    const auto corner = [](QAbstractScrollArea* area) {
      return area->viewport()->grab().toImage().pixelColor(0, 0);
    };
    const QColor highlight = form.list()->palette().color(QPalette::Highlight);
    QCOMPARE(form.list(), QApplication::focusWidget());
    QCOMPARE(corner(form.list()), highlight);
    // Tab leaves the list for the next control, not for the next cell.
    QTest::keyClick(form.list(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(form, ControlId::kHelp));
    QVERIFY(corner(form.list()) != highlight);
    // The read-only preview, with no text cursor, is outlined the same way.
    form.preview()->setFocus();
    QCOMPARE(corner(form.preview()), highlight);
    Control(form, ControlId::kHelp)->setFocus();
    QVERIFY(corner(form.preview()) != highlight);

    auto* button = static_cast<QPushButton*>(Control(form, ControlId::kClearList));
    QSignalSpy pressed(button, &QPushButton::clicked);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
      QTest::keyClick(button, key);
    }
    QCOMPARE(pressed.count(), 3);

    QWidget* list = Control(form, ControlId::kFileList);
    QCOMPARE(list->accessibleName(), ToQString(Text(kListColumnHeading)));
    QCOMPARE(list->accessibleDescription(),
             ToQString(Text(FindControl(MainWindowLayout(), ControlId::kFileList).tooltip)));
  }

  // What a screen reader finds walking the two windows: each part's role and name, and
  // nothing unnamed (the splash's frame lines are left out).
  void ReachesAssistiveToolsWithRolesAndNames() {
    ProgramFolder folder;
    folder.AddSplashPicture(60, 40);
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    Splash& splash = form.splash();
    using Role = QAccessible::Role;
    const auto line = [](QObject* part, Role role, const QString& name) {
      return QStringLiteral("%1: role %2, \"%3\"").arg(part->objectName()).arg(role).arg(name);
    };
    const auto text = [](const WindowLayout& layout, ControlId id) {
      return ToQString(Text(FindControl(layout, id).text));
    };
    QStringList expected{
        line(&form, Role::Window, "Dirloom"), line(&splash, Role::Dialog, "Dirloom"),
        line(splash.picture(), Role::Graphic, text(SplashLayout(), ControlId::kPicture)),
        line(splash.show_again(), Role::CheckBox, splash.show_again()->text())};
    for (const ControlLayout& control : MainWindowLayout().controls) {
      const Role roles[] = {Role::Button, Role::Table, Role::Grouping, Role::EditableText};
      // The preview is named by its frame, the list by its column.
      const ControlId named = control.kind == ControlKind::kTextBox ? control.parent : control.id;
      expected << line(Control(form, control.id), roles[static_cast<int>(control.kind)],
                       control.kind == ControlKind::kListView ? ToQString(Text(kListColumnHeading))
                                                              : text(MainWindowLayout(), named));
    }
    QStringList found;
    // Into the windows and the frame; the controls' own parts (rows, scroll bars) are Qt's.
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* at) {
      found << line(at->object(), at->role(), at->text(QAccessible::Name));
      if (at->role() != Role::Window && at->role() != Role::Dialog && at->role() != Role::Grouping)
        return;
      for (int i = 0; i < at->childCount(); ++i) walk(at->child(i));
    };
    window.during_wait = [&] { walk(QAccessible::queryAccessibleInterface(&splash)); };
    form.Load();
    walk(QAccessible::queryAccessibleInterface(&form));
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
  }

  void CaptionsReadOnTheWhiteBackgroundUnderADarkTheme() {
    const QPalette original = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(original); });
    QPalette dark = original;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      dark.setColor(role, QColor(40, 40, 40));
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      dark.setColor(role, QColor(220, 220, 220));
    }
    QApplication::setPalette(dark);
    ProgramFolder folder;
    folder.AddSplashPicture(Px(4500), Px(3000));
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    QCheckBox* check = form.splash().show_again();
    int check_grey = 255;
    window.during_wait = [&] {
      QStyleOptionButton option;
      option.initFrom(check);
      option.text = check->text();
      check_grey = DarkestGrey(
          check, check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    };
    form.Load();
    auto* frame = static_cast<QGroupBox*>(form.control(ControlId::kPreviewFrame));
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title =
        frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       form.control(ControlId::kPreviewFrame));
    QVERIFY(DarkestGrey(form.control(ControlId::kPreviewFrame), title) < 100);
    QVERIFY(check_grey < 100);
    // The list and the preview keep the theme's light text on their dark ground.
    QCOMPARE(form.preview()->palette().color(QPalette::Text), QColor(220, 220, 220));
    QCOMPARE(form.list()->palette().color(QPalette::Text), QColor(220, 220, 220));
  }

  void StartUpGivesCaptionIconEmptyPreviewAndTheOneColumn() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    QCOMPARE(form.list()->model()->columnCount(), 0);
    form.Load();
    QCOMPARE(form.windowTitle(), QStringLiteral("Dirloom"));
    QVERIFY(!form.windowIcon().pixmap(32).isNull());
    QCOMPARE(form.preview()->toPlainText(), QString());
    QCOMPARE(form.list()->model()->columnCount(), 1);
    QCOMPARE(form.list()->model()->headerData(0, Qt::Horizontal).toString(),
             ToQString(Text(kListColumnHeading)));
    QCOMPARE(form.list()->horizontalHeader()->sectionSize(0), Px(kListColumnWidth));
    QCOMPARE(form.list()->Count(), size_t{0});
  }
};

DIRLOOM_WINDOW_TEST(MainWindowLayoutTest);

}  // namespace dirloom::testing

#include "main_window_layout_test.moc"
