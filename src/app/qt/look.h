#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "app/form/layout.h"

namespace dirloom {

QFont QtFont(const Font& font);
QColor QtColour(const Rgb& rgb);

// Gives `widget` a plain background of `colour`.
void SetBackground(QWidget* widget, const QColor& colour);

}  // namespace dirloom
