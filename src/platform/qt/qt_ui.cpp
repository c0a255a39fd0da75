#include "platform/qt/qt_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/native_path.h"
#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

// Open-file dialog flag that lets the user pick several files.
constexpr long kAllowMultiSelect = 0x200;

constexpr int kButtonsMask = 0x7;
constexpr int kIconMask = 0x70;
constexpr int kIconCritical = 16;
constexpr int kIconQuestion = 32;
constexpr int kIconExclamation = 48;
constexpr int kIconInformation = 64;

QString Caption(const Text& caption) { return ToQString(caption.empty() ? kAppTitle : caption); }

QMessageBox::Icon IconOf(int style) {
  switch (style & kIconMask) {
    case kIconCritical:
      return QMessageBox::Critical;
    case kIconQuestion:
      return QMessageBox::Question;
    case kIconExclamation:
      return QMessageBox::Warning;
    case kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

Text NativeFolder(const QString& folder) {
  return TrimClosingSeparators(FromQString(QDir::toNativeSeparators(folder)));
}

}  // namespace

Answer QtUi::MessageBox(const Text& text, int style, const Text& caption) {
  QMessageBox box(IconOf(style), Caption(caption), DisplayLines(text), QMessageBox::NoButton,
                  window_);
  const bool yes_no = (style & kButtonsMask) == kStyleYesNo;
  if (yes_no) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  const int pressed = box.exec();
  if (!yes_no) return Answer::kOk;
  return pressed == QMessageBox::Yes ? Answer::kYes : Answer::kNo;
}

Text QtUi::InputBox(const Text& prompt, const Text& default_text, const Text& caption) {
  bool ok = false;
  const QString entered = QInputDialog::getText(window_, Caption(caption), DisplayLines(prompt),
                                                QLineEdit::Normal, ToQString(default_text), &ok);
  return ok ? FromQString(entered) : Text();
}

Text QtUi::OpenFileDialog(const OpenFileDialogRequest& request) {
  const QString title = ToQString(request.title);
  const QString filter = QtFileFilter(request.filter);
  const QString start = ToQString(request.file_name);
  QStringList picked;
  if (request.flags & kAllowMultiSelect) {
    picked = QFileDialog::getOpenFileNames(window_, title, start, filter);
  } else {
    const QString one = QFileDialog::getOpenFileName(window_, title, start, filter);
    if (!one.isEmpty()) picked.append(one);
  }
  return OpenFileResult(picked);
}

Text QtUi::BrowseFolder(const Text& prompt) {
  const QString folder = QFileDialog::getExistingDirectory(window_, DisplayLines(prompt));
  return folder.isEmpty() ? Text() : NativeFolder(folder);
}

void QtUi::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

QString QtFileFilter(const Text& filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    }
    // The description usually names its patterns already: "All Files (*.*)".
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open > 0 && description.endsWith(QLatin1Char(')'))) {
      description = description.left(open).trimmed();
    }
    filters.append(description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')'));
  }
  return filters.join(QStringLiteral(";;"));
}

Text OpenFileResult(const QStringList& picked) {
  if (picked.isEmpty()) return Text();
  if (picked.size() == 1) return FromQString(QDir::toNativeSeparators(picked.front()));
  Text result = NativeFolder(QFileInfo(picked.front()).absolutePath());
  for (const QString& path : picked) {
    result += u'\0';
    result += FromQString(QFileInfo(path).fileName());
  }
  return result;
}

}  // namespace dirloom
