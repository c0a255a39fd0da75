// The list's own gestures on real widgets: drops, clicks, keys and the buttons that fill it.
#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "window_test_support.h"

namespace dirloom::testing {
namespace {

// Converts a filesystem path to a QString through its narrow string form, so the drops below can
// build file URLs from it.
QString QPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Delivers a drag of `data` over the list and a drop, as the desktop would; returns whether
// the list took the drag.
bool DragAndDrop(MainWindow& form, QMimeData* data, bool drop = true) {
  // Drag and drop events go to the viewport, which is where a scroll-area list receives them, so
  // sending them to the list itself would not test the real path.
  QWidget* target = form.list()->viewport();
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  // Both the enter and the move must be accepted: a widget can accept the enter and still refuse
  // the move. Checking only the enter could report a refused drag as taken.
  const bool taken = enter.isAccepted() && move.isAccepted();
  // With `drop` false, a caller can check whether the drag is accepted without changing the list.
  if (taken && drop) {
    QDropEvent dropped(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
  }
  return taken;
}

// Returns the centre of the row's cell in viewport coordinates, which the QTest mouse calls on the
// viewport expect. The rect is only meaningful once the list has been laid out, so callers show
// the form first.
QPoint RowCentre(MainWindow& form, int row) {
  auto* view = form.list();
  return view->visualRect(view->model()->index(row, 0)).center();
}

}  // namespace

class ListEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ClearSettings(); }

  // One file and one folder are dropped after an entry added by hand. The expected list is
  // "earlier", then photo.png, then the folder's files found recursively (a.txt, sub/b.txt), with
  // ~lock.txt left out. The preview must not change on a drop.
  void DroppedFilesAndFoldersAreAppendedInOrder() {
    ProgramFolder folder;
    TempDir tree;
    const Text picture = tree.Write("photo.png", "x");
    tree.Write("dir/a.txt", "x");
    tree.Write("dir/~lock.txt", "x");
    tree.Write("dir/sub/b.txt", "x");
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    form.list()->Append(u"earlier");
    const Text preview_before = form.preview()->toPlainText().toStdU16String();

    QMimeData data;
    // The folder URL ends in a slash, so a trailing separator must still be recognised as a
    // folder.
    data.setUrls({QUrl::fromLocalFile(QPath(tree / "photo.png")),
                  QUrl::fromLocalFile(QPath(tree / "dir") + QLatin1Char('/'))});
    QVERIFY(DragAndDrop(form, &data));
    const std::vector<Text> expected{u"earlier", picture, tree.Native("dir/a.txt"),
                                     tree.Native("dir/sub/b.txt")};
    QVERIFY(form.list()->Texts() == expected);
    QCOMPARE(form.preview()->toPlainText().toStdU16String(), preview_before);
  }

  // Plain text that reads like a path, and a web URL, must both be refused at the drag stage, and
  // the list stays empty.
  void TextAndWebAddressesAreRefused() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    window.form->Load();
    QMimeData text;
    text.setText(QStringLiteral("C:\\test\\newfolder1"));
    QVERIFY(!DragAndDrop(*window.form, &text));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/list.txt"))});
    QVERIFY(!DragAndDrop(*window.form, &web));
    QCOMPARE(window.form->list()->Count(), size_t{0});
  }

  void ClickPreviewsAndDoubleClickRemoves() {
    ProgramFolder folder;
    TempDir lists;
    const Text a = lists.Write("a.txt", "C:\\a\r\nC:\\b\r\n");
    const Text empty = lists.Write("empty.txt", "");
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    form.show();
    // Row 0 and row 2 hold the two-line file, and row 1 holds the empty one.
    for (const Text& entry : {a, empty, a}) form.list()->Append(entry);
    QWidget* rows = form.list()->viewport();

    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, RowCentre(form, 1));
    QCOMPARE(form.preview()->toPlainText(), QStringLiteral("empty file"));
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, RowCentre(form, 0));
    // The text exactly as read: carriage returns and all.
    QCOMPARE(form.preview()->toPlainText().toStdU16String(), Text(u"C:\\a\nC:\\b\n"));

    // A double-click arrives as a click, then the double-click: previewed, then removed.
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, RowCentre(form, 1));
    // The double-click on row 1 removes the empty file, leaving the two copies of `a`.
    QTest::mouseDClick(rows, Qt::LeftButton, Qt::NoModifier, RowCentre(form, 1));
    QVERIFY(form.list()->Texts() == (std::vector<Text>{a, a}));
    // The preview still shows what was clicked before.
    QCOMPARE(form.preview()->toPlainText(), QStringLiteral("empty file"));
  }

  // After row 2 ("3") is removed, the current row is moved to row 0, and Shift+Delete removes "1",
  // leaving 2, 4, 5.
  void DeleteKeyRemovesWithAnyModifier() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    for (const char16_t* entry : {u"1", u"2", u"3", u"4", u"5"}) form.list()->Append(entry);
    form.list()->setCurrentIndex(form.list()->model()->index(2, 0));
    QTest::keyClick(form.list(), Qt::Key_Delete);
    QVERIFY(form.list()->Texts() == (std::vector<Text>{u"1", u"2", u"4", u"5"}));
    form.list()->setCurrentIndex(form.list()->model()->index(0, 0));
    QTest::keyClick(form.list(), Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(form.list()->Texts() == (std::vector<Text>{u"2", u"4", u"5"}));
    QTest::keyClick(form.list(), Qt::Key_A);  // other keys remove nothing
    QCOMPARE(form.list()->Count(), size_t{3});
  }
};

DIRLOOM_WINDOW_TEST(ListEditingTest);

}  // namespace dirloom::testing

#include "list_editing_test.moc"
