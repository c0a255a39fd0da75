/*
 * Drives the main window's startup splash through a WindowUnderTest whose splash wait is recorded
 * rather than slept. Each test reads `waits` after Load() and does its looking and clicking in
 * `during_wait`, which runs while the splash is up. Settings are cleared before each test
 * function. The show-again value is written straight through QSettings and read back through
 * QtSettingsStore. The last test checks the real WaitSeconds on its own, outside any window.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "app/qt/twips.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_text.h"
#include "window_test_support.h"

namespace dirloom::testing {
namespace {

// Read with the program's own reader: Qt's takes a file of the same size and time as the one
// it read last for unchanged, and ticking twice within a millisecond writes just that.
QString StoredShowAgain() {
  return ToQString(QtSettingsStore().Get(kSettingsApp, kSettingsSection, u"ShowAgain", u"(none)"));
}

// Puts a show-again value in place before the window is made, as an earlier run would leave it,
// writing through QSettings directly rather than through the program's store.
void StoreShowAgain(const QString& value) {
  QSettings settings(QStringLiteral("Kestrova"), QStringLiteral("Kestrova"));
  settings.setValue(QStringLiteral("Dirloom/ShowAgain"), value);
}

}  // namespace

class SplashTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test function starts with no stored settings, so a show-again value left by one test
  // cannot hide the splash in the next.
  void init() { ClearSettings(); }

  void ShowsForFourSecondsBeforeTheMainWindow() {
    ProgramFolder folder;
    folder.AddSplashPicture(Px(4500), Px(3000));
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    bool splash_visible = false;
    bool form_visible = true;
    // Records what is visible while the splash waits: the main window must still be hidden then,
    // and the splash must be hidden again once Load() returns.
    window.during_wait = [&] {
      splash_visible = form.splash().isVisible();
      form_visible = form.isVisible();
    };
    form.Load();
    // One wait of four seconds, asked of the injected splash_wait rather than slept.
    QCOMPARE(window.waits, std::vector<double>{4.0});
    QVERIFY(splash_visible);
    QVERIFY(!form_visible);
    QVERIFY(!form.splash().isVisible());
    QCOMPARE(form.splash().windowTitle(), QStringLiteral("Dirloom"));
    QVERIFY(!form.splash().show_again()->isChecked());
    // Nothing is written by merely showing it.
    QCOMPARE(StoredShowAgain(), QStringLiteral("(none)"));
  }

  void IsNotShownWhenHiddenByTheSettingOrWithoutAPicture_data() {
    QTest::addColumn<QString>("show_again");
    QTest::addColumn<QString>("splash_files");  // names under Splash/, "-" for no folder
    QTest::addColumn<bool>("shown");
    // A null QString means nothing is stored at all. Only no stored value or a stored "0" lets the
    // splash show, while "1" and " 2" (leading space included) hide it.
    QTest::newRow("first start") << QString() << "a.png" << true;
    QTest::newRow("stored 0") << "0"
                              << "a.png" << true;
    QTest::newRow("stored 1") << "1"
                              << "a.png" << false;
    QTest::newRow("stored 2") << " 2"
                              << "a.png" << false;
    // Without a picture in Splash/ there is nothing to show: no folder, an empty one, a dot-named
    // file, a subfolder or a file that is not a PNG all skip the splash.
    QTest::newRow("no folder") << QString() << "-" << false;
    QTest::newRow("empty folder") << QString() << "" << false;
    QTest::newRow("only hidden file") << QString() << ".hidden.png" << false;
    QTest::newRow("only a folder") << QString() << "sub/" << false;
    QTest::newRow("not a picture") << QString() << "notes.txt" << false;
  }

  void IsNotShownWhenHiddenByTheSettingOrWithoutAPicture() {
    QFETCH(QString, show_again);
    QFETCH(QString, splash_files);
    QFETCH(bool, shown);
    ProgramFolder folder;
    // isNull, not isEmpty, so only rows built with QString() leave the setting unwritten.
    if (!show_again.isNull()) StoreShowAgain(show_again);
    if (splash_files == QLatin1String("-")) {
      // no Splash folder at all
    } else if (splash_files.isEmpty()) {
      folder.dir.MakeFolder("Splash");
    } else if (splash_files.endsWith(QLatin1Char('/'))) {
      // chopped(1) drops the trailing slash, so "sub/" makes Splash/sub as a folder.
      folder.dir.MakeFolder("Splash/" + splash_files.chopped(1).toStdString());
    } else if (splash_files.endsWith(QLatin1String(".png"))) {
      folder.AddSplashPicture(40, 30, splash_files.toLatin1().constData());
    } else {
      folder.dir.Write("Splash/" + splash_files.toStdString(), "not a picture");
    }
    WindowUnderTest window(folder);
    window.form->Load();
    // A shown splash makes exactly one wait; a skipped one makes none.
    QCOMPARE(window.waits.size(), size_t{shown ? 1u : 0u});
  }

  void LaysOutPictureBandCheckBoxAndFrame() {
    ProgramFolder folder;
    folder.AddSplashPicture(Px(4500), Px(3000));
    WindowUnderTest window(folder);
    Splash& splash = window.form->splash();
    QImage shot;
    // The grab is taken during the wait, the only time the splash is on screen.
    window.during_wait = [&] { shot = splash.grab().toImage(); };
    window.form->Load();
    // The window is as wide as the picture and 300 of the same units taller, and the picture label
    // covers all of it, band included.
    QCOMPARE(splash.size(), QSize(Px(4500), Px(3300)));
    QCOMPARE(splash.picture()->geometry(), QRect(0, 0, Px(4500), Px(3300)));
    // In the units the helpers take, y = 3300 - 375 - 20 = 2905, so the 375-high box ends 20 above
    // the bottom edge. Its x runs from 120 to 4335, leaving 165 on the right.
    QCOMPARE(splash.show_again()->geometry(), PxRect({120, 3300 - 375 - 20, 4215, 375}));
    QCOMPARE(splash.show_again()->text(), QStringLiteral("Hide this at next startup"));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    // A one-pixel frame in the window-text colour along the four edges.
    const int w = splash.width();
    const int h = splash.height();
    const QColor frame = splash.palette().color(QPalette::WindowText);
    QVERIFY(!shot.isNull());
    // Mid-points of all four edges plus the bottom-right corner; w - 1 and h - 1 are the last
    // pixel column and row.
    for (const QPoint edge : {QPoint(0, h / 2), QPoint(w / 2, 0), QPoint(w - 1, h / 2),
                              QPoint(w / 2, h - 1), QPoint(w - 1, h - 1)}) {
      QCOMPARE(shot.pixelColor(edge), frame);
    }
    // The picture, then the white band to the right of the check box.
    QCOMPARE(shot.pixelColor(w / 2, h / 3), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(w - 4, h - 4), QColor(Qt::white));
    // This point lies inside the check box's own rectangle near its right end, below its text,
    // where white shows rather than the red picture.
    QCOMPARE(shot.pixelColor(splash.show_again()->geometry().right() - 2, h - Px(100)),
             QColor(Qt::white));
  }

  void TickingAndUntickingByMouseOrSpaceAreStoredAtOnce() {
    ProgramFolder folder;
    folder.AddSplashPicture(60, 40);
    WindowUnderTest window(folder);
    Splash& splash = window.form->splash();
    QStringList stored;
    window.during_wait = [&] {
      // The check box has the keyboard focus: Space ticks it as a click does.
      QVERIFY(QTest::qWaitForWindowActive(&splash));
      QWidget* focused = QApplication::focusWidget();
      QCOMPARE(focused, splash.show_again());
      QTest::keyClick(focused, Qt::Key_Space);
      // Each toggle is read back at once, while the splash is still open, which shows it is stored
      // on the change itself.
      stored << StoredShowAgain();
      QVERIFY(splash.isVisible());
      QTest::mouseClick(splash.show_again(), Qt::LeftButton);
      stored << StoredShowAgain();
      QTest::keyClick(focused, Qt::Key_Space);
      stored << StoredShowAgain();
    };
    window.form->Load();
    // Three toggles from unticked give 1, 0, 1, and the splash stays up throughout.
    QCOMPARE(stored, (QStringList{"1", "0", "1"}));
    // The next start shows no splash.
    WindowUnderTest next(folder);
    next.form->Load();
    QVERIFY(next.waits.empty());
  }

  void TheRealWaitLastsAndKeepsEventsFlowing() {
    bool timer_fired = false;
    // A 10 ms timer can fire only if WaitSeconds runs the event loop while it waits.
    QTimer::singleShot(10, [&] { timer_fired = true; });
    QElapsedTimer clock;
    clock.start();
    WaitSeconds(0.2);
    // Allows 10 ms of slack below the 0.2 s asked for.
    QVERIFY(clock.elapsed() >= 190);
    QVERIFY(timer_fired);
  }
};

DIRLOOM_WINDOW_TEST(SplashTest);

}  // namespace dirloom::testing

#include "splash_test.moc"
