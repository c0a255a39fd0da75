#pragma once

#include <QColor>
#include <QCursor>
#include <QWidget>
#include <optional>

#include "app/qt/look.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

// The system colour of button faces.
QColor ButtonFaceColour();

// With the skin: the window and its frames, labels, check boxes and option buttons take the
// button-face colour, with the button-text colour for their captions.
void TakeButtonFaceColour(QWidget* window);

// Moves the window to the middle of its screen, by its outer size.
void CenterForm(QWidget* window);

// The hand pointer from the cursor file beside the program, or nothing without one.
std::optional<QCursor> LoadHandPointer(FileSystem& fs, const Text& program_folder);

}  // namespace dirloom
