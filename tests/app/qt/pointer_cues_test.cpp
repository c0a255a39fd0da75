#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>

#include "window_test_support.h"

namespace dirloom::testing {
namespace {

// The pointer moving over `widget` at `at`, no button pressed, delivered as the window
// system would: to the widget under the pointer, passed up while nobody takes it.
void MoveOver(QWidget* widget, QPoint at = QPoint(3, 3)) {
  QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

}  // namespace

class PointerCuesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ClearSettings(); }

  void HandOverEveryButtonAndDefaultElsewhere() {
    ProgramFolder folder;
    folder.AddHandPointer();
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    form.show();
    QCOMPARE(form.pointer().kind(), PointerKind::kDefault);
    QWidget* buttons[] = {
        form.button(ControlId::kHelp),           form.button(ControlId::kStartCreating),
        form.button(ControlId::kAddFolderFiles), form.button(ControlId::kAddFiles),
        form.button(ControlId::kClearList),      form.button(ControlId::kLoadSamples)};
    QWidget* elsewhere[] = {&form, form.control(ControlId::kPreviewFrame), form.list()->viewport(),
                            form.list()->horizontalHeader()->viewport(),
                            form.preview()->viewport()};
    for (QWidget* button : buttons) {
      for (QWidget* other : elsewhere) {
        MoveOver(button);
        QCOMPARE(form.pointer().kind(), PointerKind::kCustom);
        QCOMPARE(form.cursor().hotSpot(), QPoint(6, 0));
        QVERIFY(!form.cursor().pixmap().isNull());
        MoveOver(other);
        QCOMPARE(form.pointer().kind(), PointerKind::kDefault);
        QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
      }
    }
  }

  void TheFrameAroundThePreviewCountsAsTheFrame() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    MoveOver(form.button(ControlId::kStartCreating));
    // Below the preview pane, inside the frame.
    MoveOver(form.control(ControlId::kPreviewFrame),
             QPoint(form.control(ControlId::kPreviewFrame)->width() / 2,
                    form.control(ControlId::kPreviewFrame)->height() - 2));
    QCOMPARE(form.pointer().kind(), PointerKind::kDefault);
  }

  void WithoutTheHandFileTheButtonsShowTheArrow() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    QVERIFY(!form.pointer().has_custom_image());
    MoveOver(form.button(ControlId::kAddFiles));
    QCOMPARE(form.pointer().kind(), PointerKind::kCustom);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
  }

  // That a move keeps the hourglass is the controller's; here, that it shows everywhere.
  void TheHourglassCoversEveryControl() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    const Qt::CursorShape text_pointer = form.preview()->viewport()->cursor().shape();
    form.ui().SetMousePointer(PointerKind::kHourglass);
    QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    // A control with a pointer of its own shows the hourglass too.
    QCOMPARE(form.preview()->viewport()->cursor().shape(), Qt::WaitCursor);
    MoveOver(form.button(ControlId::kHelp));
    QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    // The command ends: the controls get their own pointers back.
    form.ui().SetMousePointer(PointerKind::kDefault);
    QCOMPARE(form.preview()->viewport()->cursor().shape(), text_pointer);
  }
};

DIRLOOM_WINDOW_TEST(PointerCuesTest);

}  // namespace dirloom::testing

#include "pointer_cues_test.moc"
