/*
 * Exercises the Qt list view used as the file list. Entries are addressed by 1-based positions,
 * kept as exact text and mirrored as rows of the view's model. The selection comes from the view's
 * current row, and the last test checks that the view copes with 100000 entries.
 */
#include "app/qt/file_list_view.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTest>

#include "window_test_support.h"

namespace dirloom::testing {

class FileListViewTest : public QObject {
  Q_OBJECT

 private slots:
  void AppendsAtTheEndAndReadsBackExactly() {
    FileListView list;
    list.Append(u"/lists/b.txt");
    // Leading and trailing spaces and letter case are kept as given.
    list.Append(u"  /lists/A.TXT ");
    list.Append(u"C:\\x\\caf\u00e9.txt");
    QCOMPARE(list.Count(), size_t{3});
    QVERIFY(list.ItemText(1) == u"/lists/b.txt");
    QVERIFY(list.ItemText(2) == u"  /lists/A.TXT ");
    QVERIFY(list.ItemText(3) == u"C:\\x\\caf\u00e9.txt");
    QVERIFY((list.Texts() ==
             std::vector<Text>{u"/lists/b.txt", u"  /lists/A.TXT ", u"C:\\x\\caf\u00e9.txt"}));
    // The view shows the same text in its one column.
    list.AddColumn(QStringLiteral("Text File(s)"), 200);
    // Model row 1 is position 2, the entry with the spaces.
    QCOMPARE(list.model()->data(list.model()->index(1, 0)).toString(),
             QStringLiteral("  /lists/A.TXT "));
  }

  void KeepsDuplicatesAndRemovingOneLeavesTheOther() {
    FileListView list;
    list.Append(u"/a.txt");
    list.Append(u"/b.txt");
    list.Append(u"/a.txt");
    // Position 1 is the first of the duplicates, so the later copy keeps its text and moves to
    // position 2.
    list.Remove(1);
    QVERIFY((list.Texts() == std::vector<Text>{u"/b.txt", u"/a.txt"}));
    list.Remove(2);
    QVERIFY((list.Texts() == std::vector<Text>{u"/b.txt"}));
  }

  void RefusesPositionsOutsideTheList() {
    FileListView list;
    list.Append(u"/a.txt");
    // Position 0 and one past the end both throw, and the failed calls leave the count unchanged.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Remove(0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.Remove(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, list.ItemText(2));
    QCOMPARE(list.Count(), size_t{1});
  }

  void AfterClearTheNextEntryIsEntryOne() {
    FileListView list;
    list.Append(u"/a.txt");
    list.Append(u"/b.txt");
    // A row is selected first, so that the test shows Clear also drops the selection.
    list.setCurrentIndex(list.model()->index(1, 0));
    list.Clear();
    QCOMPARE(list.Count(), size_t{0});
    QVERIFY(!list.SelectedPosition().has_value());
    list.Append(u"/c.txt");
    QVERIFY(list.ItemText(1) == u"/c.txt");
  }

  void SelectedPositionFollowsTheCurrentRow() {
    FileListView list;
    list.AddColumn(QStringLiteral("Text File(s)"), 200);
    QVERIFY(!list.SelectedPosition().has_value());
    for (const char16_t* path : {u"/a", u"/b", u"/c"}) list.Append(path);
    list.setCurrentIndex(list.model()->index(2, 0));
    // Model row 2 is position 3. value_or(0) turns a missing selection into a value that no
    // position has.
    QCOMPARE(list.SelectedPosition().value_or(0), size_t{3});
    // Removing an entry above the selected one moves the selection up with its entry.
    list.Remove(1);
    QCOMPARE(list.SelectedPosition().value_or(0), size_t{2});
    QVERIFY(list.ItemText(*list.SelectedPosition()) == u"/c");
    // Home and End go to the first and the last entry.
    QTest::keyClick(&list, Qt::Key_Home);
    QCOMPARE(list.SelectedPosition().value_or(0), size_t{1});
    QTest::keyClick(&list, Qt::Key_End);
    QCOMPARE(list.SelectedPosition().value_or(0), size_t{2});
  }

  void TakesAHundredThousandEntries() {
    FileListView list;
    list.AddColumn(QStringLiteral("Text File(s)"), 400);
    list.resize(500, 200);
    // Showing the widget and processing events lets the view lay out and paint its rows, so the
    // scroll to the end runs on a live widget.
    list.show();
    const Text prefix = u"/srv/lists/some/deeper/folder/list-";
    for (int i = 0; i < 100000; ++i) list.Append(prefix + ToText(i) + u".txt");
    QCoreApplication::processEvents();
    list.scrollToBottom();
    QCoreApplication::processEvents();
    QCOMPARE(list.Count(), size_t{100000});
    QCOMPARE(list.model()->rowCount(), 100000);
    // Names run from 0 to 99999, so position 100000 holds list-99999.
    QVERIFY(list.ItemText(100000) == prefix + u"99999.txt");
  }
};

DIRLOOM_WINDOW_TEST(FileListViewTest);

}  // namespace dirloom::testing

#include "file_list_view_test.moc"
