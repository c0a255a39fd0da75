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

// Gives `widget` a plain background and, for what it draws on it (a frame's title, a check
// box's label), a text colour that reads there.
void SetColours(QWidget* widget, const QColor& background, const QColor& text);
void SetColours(QWidget* widget, const Colours& colours);

// A list or text box keeps the system's text colour on its own background, whatever text
// colour its parent sets for itself.
void KeepSystemText(QWidget* widget);

// Outlines the whole of `viewport` in the highlight colour, as a focused control with no
// focused item of its own shows that it has the focus.
void PaintFocusOutline(QWidget* viewport);

}  // namespace dirloom
