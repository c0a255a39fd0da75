/*
 * Turns message texts' carriage-return line breaks into the "\n" that Qt shows.
 */
#include "platform/qt/qt_text.h"

namespace dirloom {

QString DisplayLines(const Text& text) { return ToQString(WithLineBreaks(text, u"\n")); }

}  // namespace dirloom
