#include <QFontInfo>
#include <QHeaderView>
#include <QTest>

#include "app/qt/twips.h"
#include "window_test_support.h"

namespace dirloom::testing {

class Form1LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ClearSettings(); }

  void PlacesEveryControlAsTheLayoutSays() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    struct Placement {
      QWidget* control;
      double left, top, width, height;
    };
    const Placement placements[] = {
        {form.PushButton1, 120, 120, 7800, 405},  {form.ListView1, 120, 630, 7800, 1815},
        {form.PushButton4, 120, 2550, 3840, 405}, {form.PushButton3, 4080, 2550, 3840, 405},
        {form.PushButton5, 120, 3060, 3840, 405}, {form.PushButton6, 4080, 3060, 3840, 405},
        {form.Frame6, 120, 3540, 7800, 1335},     {form.Text2, 240, 300, 7320, 855},
        {form.PushButton2, 120, 4995, 7800, 405},
    };
    for (const Placement& p : placements) {
      QCOMPARE(p.control->geometry(), PxRect(p.left, p.top, p.width, p.height));
    }
    QCOMPARE(form.Text2->parentWidget(), form.Frame6);
    // The client area, fixed.
    QCOMPARE(form.size(), QSize(Px(8040), Px(5520)));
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
    const std::pair<QPushButton*, const char*> buttons[] = {
        {form.PushButton1, "Help"},
        {form.PushButton2, "Start Creating Folders"},
        {form.PushButton3, "Add All Text File(s) In Folder"},
        {form.PushButton4, "Add Text File(s)"},
        {form.PushButton5, "Clear List"},
        {form.PushButton6, "Load Sample/Example Files"},
    };
    for (const auto& [button, text] : buttons) {
      QCOMPARE(button->text(), QString::fromLatin1(text));
      QCOMPARE(button->font().pointSizeF(), 11.25);
      QVERIFY(button->font().bold());
      const QString family = QFontInfo(button->font()).family();
      QVERIFY2(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"),
               qPrintable(family));
    }
    QCOMPARE(
        form.Frame6->title(),
        QStringLiteral("Click on file above - This is how your file appears to this software"));
    QCOMPARE(form.ListView1->toolTip(),
             QStringLiteral("Drag and drop files here. Double-click item to remove it. Move bar "
                            "to right and out of window to reveal full names."));
    QCOMPARE(form.font().pointSizeF(), 9.0);
    QVERIFY(form.font().bold());
    QCOMPARE(form.Frame6->font().pointSizeF(), 9.0);
  }

  void TabsThroughTheControlsInTheirOrder() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    const QWidget* expected[] = {form.ListView1,   form.PushButton1, form.PushButton4,
                                 form.PushButton3, form.PushButton2, form.PushButton5,
                                 form.Text2,       form.PushButton6, form.ListView1};
    QWidget* at = form.ListView1;
    for (size_t i = 1; i < std::size(expected); ++i) {
      do {
        at = at->nextInFocusChain();
      } while (!(at->focusPolicy() & Qt::TabFocus) || at->focusProxy() != nullptr);
      QCOMPARE(at, expected[i]);
    }
  }

  void StartUpGivesCaptionIconEmptyPreviewAndTheOneColumn() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    QCOMPARE(form.ListView1->model()->columnCount(), 0);
    form.Form_Load();
    QCOMPARE(form.windowTitle(), QStringLiteral("Dirloom"));
    QVERIFY(!form.windowIcon().pixmap(32).isNull());
    QCOMPARE(form.Text2->toPlainText(), QString());
    QCOMPARE(form.ListView1->model()->columnCount(), 1);
    QCOMPARE(form.ListView1->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Text File(s)"));
    QCOMPARE(form.ListView1->header()->sectionSize(0), Px(7000));
    QCOMPARE(form.ListView1->Count(), size_t{0});
  }
};

DIRLOOM_WINDOW_TEST(Form1LayoutTest);

}  // namespace dirloom::testing

#include "form1_layout_test.moc"
