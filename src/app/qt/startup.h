#pragma once

#include <QColor>
#include <QWidget>

#include "app/qt/look.h"
#include "platform/text.h"

namespace dirloom {

// The system colour of button faces.
QColor ButtonFaceColour();

// With the skin: the window and its frames, labels, check boxes and option buttons take the
// button-face colour, with the button-text colour for their captions.
void TakeButtonFaceColour(QWidget* window);

// Moves the window to the middle of its screen, by its outer size.
void CenterForm(QWidget* window);

// The skin: the style sheet in the file at `path`, on `window` and its controls alone, in
// effect before the window first shows. A file that cannot be read changes nothing.
void ApplyStyleSheet(QWidget* window, const Text& path);

}  // namespace dirloom
