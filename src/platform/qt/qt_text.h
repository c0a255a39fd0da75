#pragma once

#include <QString>

#include "platform/text.h"

namespace dirloom {

inline QString ToQString(const Text& text) { return QString::fromStdU16String(text); }
inline Text FromQString(const QString& text) { return text.toStdU16String(); }

// Message texts break lines with a carriage return alone; Qt shows "\n" as a line break.
// A carriage return followed by a line feed is one break.
QString DisplayLines(const Text& text);

}  // namespace dirloom
