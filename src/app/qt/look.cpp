#include "app/qt/look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "platform/qt/qt_text.h"

namespace dirloom {

QFont QtFont(const Font& font) {
  QFont qt_font;
  // Liberation Sans has Arial's metrics, for systems without Arial.
  qt_font.setFamilies({ToQString(Text(font.family)), QStringLiteral("Liberation Sans")});
  qt_font.setPointSizeF(font.points);
  qt_font.setBold(font.bold);
  return qt_font;
}

QColor QtColour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Buttons and check boxes paint their background in the button role, others in the window
  // role.
  palette.setColor(QPalette::Window, colour);
  palette.setColor(widget->backgroundRole(), colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
  SetBackground(widget, background);
  QPalette palette = widget->palette();
  // Styles draw a frame's title in the text role and a check box's label in the window-text
  // role.
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(widget->foregroundRole(), text);
  widget->setPalette(palette);
}

void SetColours(QWidget* widget, const Colours& colours) {
  SetColours(widget, QtColour(colours.background), QtColour(colours.text));
}

void KeepSystemText(QWidget* widget) {
  const QPalette system = QApplication::palette(widget);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, system.color(QPalette::WindowText));
  palette.setColor(QPalette::Text, system.color(QPalette::Text));
  widget->setPalette(palette);
}

void PaintFocusOutline(QWidget* viewport) {
  QPainter painter(viewport);
  const QColor ink = viewport->palette().color(QPalette::Highlight);
  const QRect area = viewport->rect();
  // Each side filled a pixel wide, which a fractional display scale cannot round away as it
  // may a line.
  painter.fillRect(area.left(), area.top(), area.width(), 1, ink);
  painter.fillRect(area.left(), area.bottom(), area.width(), 1, ink);
  painter.fillRect(area.left(), area.top(), 1, area.height(), ink);
  painter.fillRect(area.right(), area.top(), 1, area.height(), ink);
}

}  // namespace dirloom
