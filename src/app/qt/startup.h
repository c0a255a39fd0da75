#pragma once

#include <QColor>
#include <QCursor>
#include <QWidget>
#include <optional>

#include "app/qt/skin_framework.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace dirloom {

// When the skin file lies beside the program: gives the window and its frames, labels,
// check boxes and option buttons the button-face colour, then drives the skin engine.
// Without it nothing changes. True when the skin was applied.
bool ApplySkin(FileSystem& fs, const Text& program_folder, QWidget* window, SkinFramework& engine);

// The system colour of button faces.
QColor ButtonFaceColour();

// Gives `widget` a plain background of `colour`.
void SetBackground(QWidget* widget, const QColor& colour);

// Moves the window to the middle of its screen, by its outer size.
void CenterForm(QWidget* window);

// The hand pointer from the cursor file beside the program, or nothing without one.
std::optional<QCursor> LoadHandPointer(FileSystem& fs, const Text& program_folder);

// The home page: the "About" part of the help page beside the program, as an address.
Text HomePageAddress(const Text& program_folder);

}  // namespace dirloom
