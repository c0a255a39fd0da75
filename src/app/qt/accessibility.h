#pragma once

#include <QAccessible>
#include <QWidget>

namespace dirloom {

// Where Qt's own answer to assistive tools misleads: a plain widget that is a window reads as
// a filler, and a line drawn for looks reads as an unnamed part of the window.

// `widget` reaches assistive tools in `role`, with the children they may see.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
// `widget` is drawn for looks alone: a parent given a role leaves it out of its children.
void HideFromAssistiveTools(QWidget* widget);

}  // namespace dirloom
