/*
 * Checks what the main window does while loading, apart from the splash: colours and a style sheet
 * from a skin file, a random draw that decides whether the help page opens, a hand pointer loaded
 * from a cursor file, and centring on the screen. Each test builds a ProgramFolder with only the
 * companion files it needs and loads a WindowUnderTest over it, whose fakes record the seeds drawn
 * and the pages opened. CursorHeader builds just the fixed start of a cursor file, so
 * CursorHotSpot can be tried on exact bytes.
 */
#include "app/qt/startup.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/qt/cursor_file.h"
#include "window_test_support.h"

namespace dirloom::testing {
namespace {

// Writes the 6-byte header and one 16-byte directory entry of the ICO/CUR layout, little-endian:
// type at byte 2, image count at 4, 32 by 32 at 6 and 7, and the hot spot at 10 and 12. Image size
// and offset stay zero. For hot_x 300, byte 10 gets 300 & 0xff = 44 and byte 11 gets 1.
QByteArray CursorHeader(int type, int count, int hot_x, int hot_y) {
  QByteArray bytes(22, '\0');
  bytes[2] = static_cast<char>(type);
  bytes[4] = static_cast<char>(count);
  bytes[6] = 32;
  bytes[7] = 32;
  bytes[10] = static_cast<char>(hot_x & 0xff);
  bytes[11] = static_cast<char>(hot_x >> 8);
  bytes[12] = static_cast<char>(hot_y & 0xff);
  bytes[13] = static_cast<char>(hot_y >> 8);
  return bytes;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ClearSettings(); }

  void WithoutTheSkinStaysWhite() {
    ProgramFolder folder;
    // Only a file at that path counts as a skin.
    folder.dir.MakeFolder("x/o.cjs");  // a folder of that name is no skin
    WindowUnderTest window(folder);
    window.form->Load();
    MainWindow& form = *window.form;
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(form.control(ControlId::kPreviewFrame)->palette().color(QPalette::Window),
             QColor(Qt::white));
    QVERIFY(form.styleSheet().isEmpty());
  }

  void WithTheSkinTakesTheButtonFaceAndTheStyleSheet() {
    ProgramFolder folder;
    // The sheet's colour shows further down that the sheet reaches the window's children.
    folder.AddSkin("QPushButton { color: #123456; }");
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    const QColor face = ButtonFaceColour();
    QCOMPARE(form.palette().color(QPalette::Window), face);
    QCOMPARE(form.control(ControlId::kPreviewFrame)->palette().color(QPalette::Window), face);
    // The list and the preview keep their own colours.
    QCOMPARE(form.preview()->palette().color(QPalette::Base),
             QApplication::palette(form.preview()).color(QPalette::Base));
    // The skin is on the window, and on its window alone.
    QVERIFY(form.styleSheet().contains(QLatin1String("#123456")));
    // The application's sheet stays empty, so other windows are untouched.
    QVERIFY(qApp->styleSheet().isEmpty());
    QCOMPARE(form.button(ControlId::kHelp)->palette().color(QPalette::ButtonText),
             QColor(0x123456));
  }

  void OpensTheHomePageExactlyWhenTheDrawIsSeven_data() {
    QTest::addColumn<double>("draw");
    QTest::addColumn<bool>("opened");
    // Rows sit on both sides of each end of [0.06, 0.07), the only draws that open the page.
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("0.0599") << 0.0599 << false;
    QTest::newRow("0.06") << 0.06 << true;
    QTest::newRow("0.0699") << 0.0699 << true;
    QTest::newRow("0.07") << 0.07 << false;
    QTest::newRow("0.9999") << 0.9999 << false;
  }

  void OpensTheHomePageExactlyWhenTheDrawIsSeven() {
    QFETCH(double, draw);
    QFETCH(bool, opened);
    ProgramFolder folder;
    WindowUnderTest window(folder, nullptr, draw);
    window.form->Load();
    // The source is seeded once with the seconds since midnight, which WindowUnderTest fixes at
    // 12345.
    QCOMPARE(window.random.seeds, std::vector<long>{12345});
    QCOMPARE(window.shell.opened.size(), size_t{opened ? 1u : 0u});
    if (opened) {
      const QUrl page(QString::fromStdU16String(window.shell.opened[0].target));
      QCOMPARE(page.fragment(), QStringLiteral("About"));
      // The page is Help/index.html inside the program folder, opened as a local file with the
      // About fragment.
      QCOMPARE(page.toLocalFile(), QString::fromStdU16String(folder.dir.Native("Help/index.html")));
    }
  }

  void TheRealRandomSourceDrawsFromOneToAHundred() {
    StdRandomSource random;
    // 0 and 86399 are the first and last second of a day, the range a seconds-since-midnight seed
    // can take.
    for (long seed : {0L, 1L, 43199L, 86399L}) {
      random.Seed(seed);
      const int n = DrawFrom1To100(random);
      QVERIFY(n >= 1 && n <= 100);
    }
  }

  void LoadsTheHandPointerWithItsHotSpot() {
    ProgramFolder folder;
    folder.AddHandPointer();
    WindowUnderTest window(folder);
    window.form->Load();
    QVERIFY(window.form->pointer().has_custom_image());
    const auto hand = LoadCursorFile(QString::fromStdU16String(folder.dir.Native("HAND-M.CUR")));
    QVERIFY(hand.has_value());
    QCOMPARE(hand->hotSpot(), QPoint(6, 0));
    QCOMPARE(hand->pixmap().size(), QSize(32, 32));
  }

  void WithoutTheHandFileSetsNoPointerImage() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    window.form->Load();
    QVERIFY(!window.form->pointer().has_custom_image());
  }

  void ReadsTheHotSpotFromTheCursorHeader() {
    // The second row needs both hot-spot x bytes: 300 is 44 plus 1 × 256.
    QCOMPARE(CursorHotSpot(CursorHeader(2, 1, 5, 7)), std::optional<QPoint>(QPoint(5, 7)));
    QCOMPARE(CursorHotSpot(CursorHeader(2, 1, 300, 2)), std::optional<QPoint>(QPoint(300, 2)));
    QVERIFY(!CursorHotSpot(CursorHeader(1, 1, 5, 7)));  // an icon, not a cursor
    QVERIFY(!CursorHotSpot(CursorHeader(2, 0, 5, 7)));  // no image
    // 15 bytes stop inside the directory entry, so the header is refused even though all four
    // hot-spot bytes are present.
    QVERIFY(!CursorHotSpot(CursorHeader(2, 1, 5, 7).left(15)));
    // A damaged cursor file gives no pointer rather than a broken one.
    TempDir dir;
    // A header whose image size and offset are zero, with no image data after it.
    const Text bad = dir.Write("bad.cur", CursorHeader(2, 1, 1, 1).toStdString());
    QVERIFY(!LoadCursorFile(QString::fromStdU16String(bad)));
  }

  void CentersTheWindowOnTheScreen() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    const QRect screen = form.screen()->geometry();
    const QRect outer = form.frameGeometry();
    // One pixel either way allows for halving an odd width or height.
    QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);
  }

  void ClosingTheWindowEndsTheProgram() {
    ProgramFolder folder;
    folder.AddSplashPicture(30, 20);
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    form.show();
    bool timed_out = false;
    // Queued to run once exec() has started the loop, so closing is what must end it.
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QTimer guard;
    guard.setSingleShot(true);
    // Exits with 1 after five seconds if closing left the loop running, so the test fails instead
    // of hanging.
    connect(&guard, &QTimer::timeout, [&] {
      timed_out = true;
      QCoreApplication::exit(1);
    });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timed_out);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.splash().isVisible());
  }
};

DIRLOOM_WINDOW_TEST(StartupTest);

}  // namespace dirloom::testing

#include "startup_test.moc"
