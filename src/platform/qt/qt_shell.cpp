#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "platform/qt/qt_text.h"

namespace dirloom {

QUrl TargetUrl(const Text& target) {
  QString text = ToQString(target);
  // The help command hands over its address in double quotes, as a command line would.
  if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
    text = text.mid(1, text.size() - 2);
  }
  // A scheme has two letters at least, so "C:\..." stays a path.
  const qsizetype colon = text.indexOf(QLatin1Char(':'));
  if (colon >= 2) {
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.scheme().size() == colon) return url;
  }
  return QUrl::fromLocalFile(QFileInfo(QDir::fromNativeSeparators(text)).absoluteFilePath());
}

void QtShell::Open(const Text& target, const Text&) {
  // The outcome is not looked at: no browser or no handler is not the command's concern.
  QDesktopServices::openUrl(TargetUrl(target));
}

}  // namespace dirloom
