#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

#include "platform/qt/qt_text.h"

namespace dirloom {

QUrl TargetUrl(const Text& target) {
  QString text = ToQString(target);
  // An address may come in double quotes, as a command line or a stored setting holds it.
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

bool QtShell::Open(const Text& target, const Text&) {
  // False when no handler could be started (no xdg-open, no browser, no file manager).
  return QDesktopServices::openUrl(TargetUrl(target));
}

}  // namespace dirloom
