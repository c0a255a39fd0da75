#include "platform/qt/qt_text.h"

namespace dirloom {

QString DisplayLines(const Text& text) {
  QString lines = ToQString(text);
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

}  // namespace dirloom
