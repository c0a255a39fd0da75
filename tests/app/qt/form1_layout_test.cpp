/*
 * Checks the Qt main window against the shared layout table: each widget's place, parent, texts,
 * fonts, tab chain and fixed size. It then checks how captions read under a dark theme and what
 * start-up puts on screen. Widgets are found by the object names the table gives, and each test
 * builds a fresh window on its own program folder.
 */
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QScopeGuard>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "app/form/layout.h"
#include "app/qt/twips.h"
#include "platform/qt/qt_text.h"
#include "window_test_support.h"

namespace dirloom::testing {
namespace {

QWidget* Control(Form1& form, ControlId id) {
  // kNone stands for the form itself, so each top-level control's parent widget is compared with
  // the form.
  if (id == ControlId::kNone) return &form;
  const std::string name(FindControl(Form1Layout(), id).name);
  return form.findChild<QWidget*>(QString::fromStdString(name));
}

// The grey level of the darkest pixel of `area` in a picture of `widget`: its text, where the
// area holds text on a light background.
int DarkestGrey(QWidget* widget, const QRect& area) {
  // The area is scanned inclusively on both axes. qGray gives 0 for black and 255 for white, so a
  // low result means dark pixels are present.
  const QImage shot = widget->grab().toImage();
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      darkest = qMin(darkest, qGray(shot.pixel(x, y)));
  }
  return darkest;
}

}  // namespace

class Form1LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt runs init before each test slot, so settings stored by one test cannot change the next.
  void init() { ClearSettings(); }

  void PlacesEveryControlAsTheLayoutSays() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    const WindowLayout& layout = Form1Layout();
    for (const ControlLayout& control : layout.controls) {
      QWidget* widget = Control(form, control.id);
      QVERIFY2(widget != nullptr, std::string(control.name).c_str());
      // Table rects are relative to the parent widget, as Qt widget geometry is, so the converted
      // rect can be compared directly.
      QCOMPARE(widget->geometry(), PxRect(control.rect));
      QCOMPARE(widget->parentWidget(), Control(form, control.parent));
    }
    QCOMPARE(form.Text2->parentWidget(), form.Frame6);
    // The conversion itself, against pixels worked out by hand at the offscreen 96 dpi
    // (15 twips to the pixel): checked only through Px, a wrong scale would pass.
    QCOMPARE(ScreenDpi(), 96.0);
    QCOMPARE(form.Frame6->geometry(), QRect(8, 236, 520, 89));
    // The pane's rect is relative to the frame, not to the window.
    QCOMPARE(form.Text2->geometry(), QRect(16, 20, 488, 57));
    // The client area, fixed.
    QCOMPARE(form.size(), QSize(Px(layout.client.width), Px(layout.client.height)));
    // Equal minimum and maximum sizes keep the window from being resized. The flags allow
    // minimising and closing, but not maximising.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form.palette().color(form.backgroundRole()), QColor(Qt::white));
    QCOMPARE(form.Frame6->palette().color(form.Frame6->backgroundRole()), QColor(Qt::white));
  }

  void ShowsTheTextsAndFonts() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    const WindowLayout& layout = Form1Layout();
    for (const ControlLayout& control : layout.controls) {
      QWidget* widget = Control(form, control.id);
      const QString text = ToQString(Text(control.text));
      if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);
      if (auto* frame = qobject_cast<QGroupBox*>(widget)) QCOMPARE(frame->title(), text);
      QCOMPARE(widget->toolTip(), ToQString(Text(control.tooltip)));
      QCOMPARE(widget->font().pointSizeF(), control.font.points);
      QCOMPARE(widget->font().bold(), control.font.bold);
      const QString family = QFontInfo(widget->font()).family();
      // Liberation Sans is also accepted, for when the system substitutes it for the table's
      // family.
      QVERIFY2(family == ToQString(Text(control.font.family)) ||
                   family == QLatin1String("Liberation Sans"),
               qPrintable(family));
    }
    QCOMPARE(form.font().pointSizeF(), layout.font.points);
    QCOMPARE(form.font().bold(), layout.font.bold);
  }

  void TabsThroughTheControlsInTheirOrder() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    // Round the chain of the controls that take the focus (a frame does not), and back to
    // the first.
    std::vector<QWidget*> expected;
    for (const ControlId id : TabOrder(Form1Layout())) {
      QWidget* control = Control(form, id);
      // Frames and other widgets without tab focus are left out, since Tab never stops on them.
      if (control->focusPolicy() & Qt::TabFocus) expected.push_back(control);
    }
    // Repeating the first control checks that the chain wraps back to the start.
    expected.push_back(expected.front());
    QWidget* at = expected.front();
    for (size_t i = 1; i < expected.size(); ++i) {
      do {
        at = at->nextInFocusChain();
      } while (!(at->focusPolicy() & Qt::TabFocus) || at->focusProxy() != nullptr);
      QCOMPARE(at, expected[i]);
    }
  }

  void CaptionsReadOnTheWhiteBackgroundUnderADarkTheme() {
    const QPalette original = QApplication::palette();
    // The guard restores the application palette even when a QCOMPARE returns early, so later
    // tests do not inherit the dark theme.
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
    // With a splash picture present the splash is shown, and during_wait runs during its wait, so
    // the check box's caption is measured while it is on screen.
    folder.AddSplashPicture(Px(4500), Px(3000));
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    QCheckBox* check = form.splash().Check1;
    int check_grey = 255;
    window.during_wait = [&] {
      QStyleOptionButton option;
      option.initFrom(check);
      option.text = check->text();
      check_grey = DarkestGrey(
          check, check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    };
    form.Form_Load();
    QStyleOptionGroupBox option;
    option.initFrom(form.Frame6);
    option.text = form.Frame6->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = form.Frame6->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, form.Frame6);
    // A grey below 100 means the caption is drawn dark on the white background rather than in the
    // theme's light text.
    QVERIFY(DarkestGrey(form.Frame6, title) < 100);
    QVERIFY(check_grey < 100);
    // The list and the preview keep the theme's light text on their dark ground.
    QCOMPARE(form.Text2->palette().color(QPalette::Text), QColor(220, 220, 220));
    QCOMPARE(form.ListView1->palette().color(QPalette::Text), QColor(220, 220, 220));
  }

  void StartUpGivesCaptionIconEmptyPreviewAndTheOneColumn() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    // No column exists until Form_Load adds the single one.
    QCOMPARE(form.ListView1->model()->columnCount(), 0);
    form.Form_Load();
    QCOMPARE(form.windowTitle(), QStringLiteral("Dirloom"));
    QVERIFY(!form.windowIcon().pixmap(32).isNull());
    QCOMPARE(form.Text2->toPlainText(), QString());
    QCOMPARE(form.ListView1->model()->columnCount(), 1);
    QCOMPARE(form.ListView1->model()->headerData(0, Qt::Horizontal).toString(),
             ToQString(Text(kListColumnHeading)));
    // The column width goes from twips to pixels through the same Px conversion the layout uses.
    QCOMPARE(form.ListView1->header()->sectionSize(0), Px(kListColumnWidth));
    QCOMPARE(form.ListView1->Count(), size_t{0});
  }
};

DIRLOOM_WINDOW_TEST(Form1LayoutTest);

}  // namespace dirloom::testing

#include "form1_layout_test.moc"
