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
    Form1& form = *window.form;
    form.Form_Load();
    form.show();
    QCOMPARE(form.pointer().kind(), kPointerDefault);
    QWidget* buttons[] = {form.PushButton1, form.PushButton2, form.PushButton3,
                          form.PushButton4, form.PushButton5, form.PushButton6};
    QWidget* elsewhere[] = {&form, form.Frame6, form.ListView1->viewport(),
                            form.ListView1->header()->viewport(), form.Text2->viewport()};
    for (QWidget* button : buttons) {
      for (QWidget* other : elsewhere) {
        MoveOver(button);
        QCOMPARE(form.pointer().kind(), kPointerCustom);
        QCOMPARE(form.cursor().hotSpot(), QPoint(6, 0));
        QVERIFY(!form.cursor().pixmap().isNull());
        MoveOver(other);
        QCOMPARE(form.pointer().kind(), kPointerDefault);
        QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
      }
    }
  }

  void TheFrameAroundThePreviewCountsAsTheFrame() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    form.Form_Load();
    MoveOver(form.PushButton2);
    // Below the preview pane, inside the frame.
    MoveOver(form.Frame6, QPoint(form.Frame6->width() / 2, form.Frame6->height() - 2));
    QCOMPARE(form.pointer().kind(), kPointerDefault);
  }

  void WithoutTheHandFileTheButtonsShowTheArrow() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    form.Form_Load();
    QVERIFY(!form.pointer().has_custom_image());
    MoveOver(form.PushButton4);
    QCOMPARE(form.pointer().kind(), kPointerCustom);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
  }

  void TheHourglassIsNeverReplaced() {
    ProgramFolder folder;
    folder.AddHandPointer();
    WindowUnderTest window(folder);
    Form1& form = *window.form;
    form.Form_Load();
    const Qt::CursorShape text_pointer = form.Text2->viewport()->cursor().shape();
    form.ui().SetMousePointer(kPointerHourglass);
    QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    // A control with a pointer of its own shows the hourglass too.
    QCOMPARE(form.Text2->viewport()->cursor().shape(), Qt::WaitCursor);
    for (QWidget* control : {static_cast<QWidget*>(form.PushButton1), form.ListView1->viewport(),
                             static_cast<QWidget*>(&form), form.Text2->viewport(),
                             static_cast<QWidget*>(form.PushButton6)}) {
      MoveOver(control);
      QCOMPARE(form.pointer().kind(), kPointerHourglass);
      QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    }
    // The command ends: the cues work again and the controls get their own pointers back.
    form.ui().SetMousePointer(kPointerDefault);
    QCOMPARE(form.Text2->viewport()->cursor().shape(), text_pointer);
    MoveOver(form.PushButton3);
    QCOMPARE(form.pointer().kind(), kPointerCustom);
    QCOMPARE(form.cursor().hotSpot(), QPoint(6, 0));
  }
};

DIRLOOM_WINDOW_TEST(PointerCuesTest);

}  // namespace dirloom::testing

#include "pointer_cues_test.moc"
