/*
 * Implements the Ui port with Qt's modal dialogs parented to the main window: message boxes, text
 * input, and file and folder pickers. Each method converts Text to QString and carriage-return
 * line breaks to "\n". Picked paths come back with native separators. QtFileFilter builds the file
 * dialog's type list, and pointer calls go to the WindowPointer.
 */
#include "platform/qt/qt_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/native_path.h"
#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

// An empty caption becomes the application's title.
QString Caption(const Text& caption) { return ToQString(caption.empty() ? kAppTitle : caption); }

QMessageBox::Icon IconOf(MessageKind kind) {
  // Only warnings get an icon; notices and questions show none.
  return kind == MessageKind::kWarning ? QMessageBox::Warning : QMessageBox::NoIcon;
}

Text NativeFolder(const QString& folder) {
  // Qt's forward slashes become native separators before the closing ones are trimmed.
  return TrimClosingSeparators(FromQString(QDir::toNativeSeparators(folder)));
}

}  // namespace

Answer QtUi::MessageBox(const Text& text, MessageKind kind, const Text& caption) {
  QMessageBox box(IconOf(kind), Caption(caption), DisplayLines(text), QMessageBox::NoButton,
                  window_);
  const bool yes_no = kind == MessageKind::kQuestion;
  if (yes_no) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int pressed = box.exec();
  // Boxes other than questions offer only OK, so they answer kOk however they were closed.
  if (!yes_no) return Answer::kOk;
  return pressed == QMessageBox::Yes ? Answer::kYes : Answer::kNo;
}

Text QtUi::InputBox(const Text& prompt, const Text& default_text, const Text& caption) {
  bool ok = false;
  const QString entered = QInputDialog::getText(window_, Caption(caption), DisplayLines(prompt),
                                                QLineEdit::Normal, ToQString(default_text), &ok);
  // Cancel, reported through ok, gives an empty text.
  return ok ? FromQString(entered) : Text();
}

std::vector<Text> QtUi::PickFiles(const PickFilesRequest& request) {
  const QString title = ToQString(request.title);
  const QString filter = QtFileFilter(request.filters);
  QStringList picked;
  if (request.several) {
    picked = QFileDialog::getOpenFileNames(window_, title, QString(), filter);
  } else {
    const QString one = QFileDialog::getOpenFileName(window_, title, QString(), filter);
    // An empty name means Cancel, which leaves no paths.
    if (!one.isEmpty()) picked.append(one);
  }
  std::vector<Text> paths;
  // Qt hands back forward slashes; callers get native separators.
  for (const QString& path : picked) paths.push_back(FromQString(QDir::toNativeSeparators(path)));
  return paths;
}

Text QtUi::BrowseFolder(const Text& prompt) {
  const QString folder = QFileDialog::getExistingDirectory(window_, DisplayLines(prompt));
  return folder.isEmpty() ? Text() : NativeFolder(folder);
}

void QtUi::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

QString QtFileFilter(const std::vector<FileFilter>& filters) {
  QStringList choices;
  for (const FileFilter& filter : filters) {
    QString label = ToQString(filter.label).trimmed();
    QStringList patterns;
    for (const Text& pattern : filter.patterns) {
      // Qt's "*" matches every name, including names without a dot.
      patterns.append(pattern == u"*.*" ? QStringLiteral("*") : ToQString(pattern));
    }
    // The label usually names its patterns already: "All Files (*.*)".
    const qsizetype open = label.lastIndexOf(QLatin1Char('('));
    // Example: "All Files (*.*)" with {"*.*"} becomes "All Files (*)". A label that starts with
    // "(" keeps its text, since open must be above 0.
    if (open > 0 && label.endsWith(QLatin1Char(')'))) label = label.left(open).trimmed();
    choices.append(label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')'));
  }
  // Qt separates the choices with ";;".
  return choices.join(QStringLiteral(";;"));
}

}  // namespace dirloom
