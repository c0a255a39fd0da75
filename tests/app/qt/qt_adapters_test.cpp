/*
 * Exercises the Qt adapters behind the window. It covers message and input boxes, the Help
 * command's boxes and the page it opens, folder creation through a drive map kept in settings,
 * file-dialog filter text, line-break conversion, shell target URLs and the settings store. Each
 * modal is answered by a callback registered with OnNextModal before the call that opens it, and
 * what each message box showed is kept as a SeenBox for comparison afterwards. The settings tests
 * also read and write the same file with QSettings directly, to check that both sides agree. init
 * clears the settings before every test.
 */
#include <QAbstractButton>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

#include "app/drive_map.h"
#include "app/start_creating.h"
#include "platform/qt/qt_settings_store.h"
#include "platform/qt/qt_shell.h"
#include "platform/qt/qt_text.h"
#include "window_test_support.h"

namespace dirloom::testing {
namespace {

// Holds a snapshot of one message box. `buttons` stores the standard-button codes as sorted hex
// strings, so comparisons do not depend on button order.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

// A modal that is not a QMessageBox yields an empty SeenBox (no caption, NoIcon, no buttons), so
// the wrong dialog type shows up as a failed comparison.
SeenBox Describe(QWidget* modal) {
  auto* box = qobject_cast<QMessageBox*>(modal);
  SeenBox seen;
  if (box == nullptr) return seen;
  seen.caption = box->windowTitle();
  seen.text = box->text();
  seen.icon = box->icon();
  for (QAbstractButton* button : box->buttons()) {
    // Uses the same base-16 text as Hex, so expected lists built with Hex compare equal.
    seen.buttons << QString::number(box->standardButton(button), 16);
  }
  seen.buttons.sort();
  return seen;
}

// Answers the next message boxes in turn with the given buttons, noting what they showed.
void AnswerBoxes(std::vector<SeenBox>* seen, QList<QMessageBox::StandardButton> answers) {
  // The recursion stops when the answers run out, so no handler is left registered after the last
  // box.
  if (answers.isEmpty()) return;
  // The lambda is mutable because takeFirst shrinks its own captured copy of the answers.
  OnNextModal([seen, answers](QWidget* modal) mutable {
    seen->push_back(Describe(modal));
    const QMessageBox::StandardButton answer = answers.takeFirst();
    // The handler for the following box is registered before this one is answered, so it is
    // already in place if answering leads straight to the next box.
    AnswerBoxes(seen, answers);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QTest::mouseClick(box->button(answer), Qt::LeftButton);
    } else {
      // Any other modal is closed rather than answered, so the test cannot wait on it forever.
      modal->close();
    }
  });
}

QString Hex(QMessageBox::StandardButton button) { return QString::number(button, 16); }

}  // namespace

class QtAdaptersTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ClearSettings(); }

  // What Help shows is the command's own; here, its boxes on screen and the page it opens.
  void HelpShowsItsBoxesAndOpensThePageBesideTheProgram() {
    ProgramFolder folder;
    WindowUnderTest window(folder);
    MainWindow& form = *window.form;
    form.Load();
    form.show();
    std::vector<SeenBox> seen;
    // The first box is answered with Ok and the second with Yes. The Yes is what lets the help
    // page be opened once.
    AnswerBoxes(&seen, {QMessageBox::Ok, QMessageBox::Yes});
    QTest::mouseClick(form.button(ControlId::kHelp), Qt::LeftButton);
    QCOMPARE(seen.size(), size_t{2});
    QCOMPARE(seen[0].caption, QStringLiteral("Dirloom"));
    QCOMPARE(seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(seen[0].buttons, QStringList{Hex(QMessageBox::Ok)});
    QStringList yes_no{Hex(QMessageBox::Yes), Hex(QMessageBox::No)};
    yes_no.sort();
    QCOMPARE(seen[1].buttons, yes_no);
    QCOMPARE(window.shell.opened.size(), size_t{1});
    // The opened target must resolve to Help/index.html inside the program folder.
    QCOMPARE(TargetUrl(window.shell.opened[0].target).toLocalFile(),
             QString::fromStdU16String(folder.dir.Native("Help/index.html")));
  }

  void StartCreatingFoldersCreatesTheListedFoldersThroughTheDriveMap() {
    ProgramFolder folder;
    TempDir drive;
    TempDir lists;
    QtSettingsStore settings;
    // Maps letter C to the temporary folder, so "C:\made\deep" becomes drive/made/deep.
    settings.Save(kSettingsApp, u"Drives", u"C", drive.Native());
    FakeUi ui;
    WindowUnderTest window(folder, &ui);
    MainWindow& form = *window.form;
    form.Load();
    form.list()->Append(lists.Write("one.txt", "C:\\made\\deep\r\nC:\\also\r\n"));
    // The second list holds a native path with a bare LF ending, which must be created as given.
    form.list()->Append(lists.Write("two.txt", ToUtf8(drive.Native("native")) + "\n"));
    QTest::mouseClick(form.button(ControlId::kStartCreating), Qt::LeftButton);
    // The only text FakeUi records is "Done.", meaning no error box was shown.
    QCOMPARE(ui.Texts(), std::vector<Text>{u"Done."});
    QVERIFY(IsFolder(drive / "made/deep"));
    QVERIFY(IsFolder(drive / "also"));
    QVERIFY(IsFolder(drive / "native"));
  }

  void DriveMapTakesExistingFoldersByLetter() {
    TempDir c_drive;
    TempDir d_drive;
    QtSettingsStore settings;
    NativeFileSystem fs;
    settings.Save(kSettingsApp, u"Drives", u"C", c_drive.Native());
    // A lower-case key still maps D:. E points at a folder that does not exist, so it counts as
    // unmapped, just as F, which has no entry.
    settings.Save(kSettingsApp, u"Drives", u"d", d_drive.Native());
    settings.Save(kSettingsApp, u"Drives", u"E", c_drive.Native("missing"));
    const PathResolver resolver = DriveMapFromSettings(settings, fs);
    const auto c = resolver.Resolve(u"C:\\a\\b");
    QVERIFY(c.status == PathResolver::Status::kOk);
    QVERIFY(c.native == c_drive.Native("a/b"));
    const auto d = resolver.Resolve(u"D:\\x");
    QVERIFY(d.status == PathResolver::Status::kOk);
    QVERIFY(d.native == d_drive.Native("x"));
    QVERIFY(resolver.Resolve(u"E:\\x").status == PathResolver::Status::kUnmappedDrive);
    QVERIFY(resolver.Resolve(u"F:\\x").status == PathResolver::Status::kUnmappedDrive);
    // The reason tells where the window's drive map is kept, not a command-line option.
    const std::string file = ToUtf8(settings.Location(kSettingsApp));
    // The reason must point at the settings file the window uses, identified here by its file
    // name.
    QVERIFY(file.find("Kestrova.conf") != std::string::npos);
    QCOMPARE(resolver.Resolve(u"F:\\x").reason, "drive F: is not mapped to a folder; map it in " +
                                                    file + ", section [Drives], as F=/path");
  }

  void MessageBoxStylesCaptionsAndLineBreaks() {
    QWidget owner;
    WindowPointer pointer(&owner);
    QtUi ui(&owner, &pointer);
    std::vector<SeenBox> seen;
    AnswerBoxes(&seen, {QMessageBox::Ok, QMessageBox::No, QMessageBox::Yes});
    // Both "\r\n" and a lone "\r" become "\n", so "\r\r" leaves an empty line.
    QVERIFY(ui.MessageBox(u"disk full\r\nin X at line 112\r\rPlease", MessageKind::kWarning,
                          u"Application Error") == Answer::kOk);
    // An empty caption falls back to the program's name. The two questions take the No and Yes
    // answers queued above.
    QVERIFY(ui.MessageBox(u"Go?", MessageKind::kQuestion, Text()) == Answer::kNo);
    QVERIFY(ui.MessageBox(u"Go?", MessageKind::kQuestion, Text()) == Answer::kYes);
    QCOMPARE(seen.size(), size_t{3});
    QCOMPARE(seen[0].caption, QStringLiteral("Application Error"));
    QCOMPARE(seen[0].icon, QMessageBox::Warning);
    QCOMPARE(seen[0].text, QStringLiteral("disk full\nin X at line 112\n\nPlease"));
    QCOMPARE(seen[1].caption, QStringLiteral("Dirloom"));
    QCOMPARE(seen[1].icon, QMessageBox::NoIcon);
  }

  void InputBoxOffersItsDefaultText() {
    QWidget owner;
    WindowPointer pointer(&owner);
    QtUi ui(&owner, &pointer);
    QString offered;
    QString caption;
    // The handler records the offered default and the caption, then replaces the text with "log"
    // and accepts it.
    OnNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QInputDialog*>(modal);
      offered = dialog->textValue();
      caption = dialog->windowTitle();
      dialog->setTextValue(QStringLiteral("log"));
      dialog->accept();
    });
    QVERIFY(ui.InputBox(u"Extension?", u"txt", Text()) == u"log");
    QCOMPARE(offered, QStringLiteral("txt"));
    QCOMPARE(caption, QStringLiteral("Dirloom"));
    // Cancelling returns an empty Text.
    OnNextModal([](QWidget* modal) { qobject_cast<QInputDialog*>(modal)->reject(); });
    QVERIFY(ui.InputBox(u"Extension?", u"txt", u"Add") == Text());
  }

  void FileDialogTypeList() {
    // The label's own parenthesised part is rebuilt from the patterns. "*.*" becomes "*", patterns
    // are joined by spaces, and filters are joined by ";;".
    QCOMPARE(QtFileFilter({{u"All Files (*.*)", {u"*.*"}}}), QStringLiteral("All Files (*)"));
    QCOMPARE(QtFileFilter({{u"Text (*.txt)", {u"*.txt", u"*.log"}}, {u"All Files", {u"*.*"}}}),
             QStringLiteral("Text (*.txt *.log);;All Files (*)"));
  }

  void MessageLinesBreakAtCarriageReturns() {
    // A lone "\r", "\r\n" and a lone "\n" each count as one break, so "\n\r" gives two.
    QCOMPARE(DisplayLines(u"a\rb\r\nc\n\rd"), QStringLiteral("a\nb\nc\n\nd"));
  }

  void ShellTargetsWebAddressesAndLocalPaths() {
    // Web addresses pass through unchanged. file URLs keep their fragment, a bare path keeps '#'
    // and spaces as part of the file name, surrounding quotes are stripped, and a relative path
    // still counts as a local file.
    QCOMPARE(TargetUrl(u"https://dirloom.example/help#About"),
             QUrl(QStringLiteral("https://dirloom.example/help#About")));
    QCOMPARE(TargetUrl(u"file:///opt/d/Help/index.html#About").fragment(), QStringLiteral("About"));
    QCOMPARE(TargetUrl(u"/opt/d/Help/a b#1.html").toLocalFile(),
             QStringLiteral("/opt/d/Help/a b#1.html"));
    QCOMPARE(TargetUrl(u"\"/opt/d/Help/index.html\"").toLocalFile(),
             QStringLiteral("/opt/d/Help/index.html"));
    QVERIFY(TargetUrl(u"Help/index.html").isLocalFile());
  }

  void SettingsAreKeptPerSectionInTheTestFolder() {
    QtSettingsStore store;
    // The default is returned for an absent key, a non-ASCII value round-trips, and another
    // section does not see these keys.
    QVERIFY(store.Get(kSettingsApp, kSettingsSection, u"ShowAgain", u"0") == u"0");
    store.Save(kSettingsApp, kSettingsSection, u"ShowAgain", u"1");
    store.Save(kSettingsApp, kSettingsSection, u"Extension", u"t\u00e9xt");
    QVERIFY(store.Get(kSettingsApp, kSettingsSection, u"ShowAgain", u"0") == u"1");
    QVERIFY(store.Get(kSettingsApp, kSettingsSection, u"Extension", Text()) == u"t\u00e9xt");
    QVERIFY(store.Get(kSettingsApp, u"Other", u"ShowAgain", u"x") == u"x");
    // Never the user's own settings.
    const QSettings settings(QStringLiteral("Kestrova"), QStringLiteral("Kestrova"));
    // The file QSettings resolves to must lie under the test's own folder.
    QVERIFY(settings.fileName().contains(QStringLiteral("dirloom-test-")));
  }

  // The file stays one that Qt's own settings read as before, either way round.
  void SettingsFileIsReadAsQtReadsIt() {
    QtSettingsStore store;
    // Each of these values needs quoting or escaping in the settings file: empty, leading space,
    // separators, quotes, backslashes, non-ASCII, a leading '@', and control characters.
    const Text values[] = {u"txt",         u"",           u" lead",     u"a,b;c#d", u"q\"uote",
                           u"back\\slash", u"/home/E dr", u"caf\u00e9", u"@at",     u"a\nb\tc"};
    for (const Text& value : values) {
      {
        // The inner scope destroys this QSettings, which writes its file before the store reads
        // it.
        QSettings qt(QStringLiteral("Kestrova"), QStringLiteral("Kestrova"));
        qt.setValue(QStringLiteral("Drives/K"), ToQString(value));
      }
      QCOMPARE(ToUtf8(store.Get(kSettingsApp, u"Drives", u"K", u"(none)")), ToUtf8(value));
      // Longer than any value's line: Qt's own reader takes a file of the same size and
      // time as the one it read last for unchanged.
      store.Save(kSettingsApp, u"Drives", u"K", u"a value longer than the others");
      // Writing the value after the longer one changes the file's size, so Qt's reader below sees
      // a changed file.
      store.Save(kSettingsApp, u"Drives", u"K", value);
      const QSettings qt(QStringLiteral("Kestrova"), QStringLiteral("Kestrova"));
      // Qt's own reader must get back exactly what the store wrote.
      QCOMPARE(qt.value(QStringLiteral("Drives/K")).toString(), ToQString(value));
    }
  }
};

DIRLOOM_WINDOW_TEST(QtAdaptersTest);

}  // namespace dirloom::testing

#include "qt_adapters_test.moc"
