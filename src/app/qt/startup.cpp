/*
 * Start-up helpers for Qt windows: the button-face colours from the application palette, centring
 * a window on its screen, and loading a style sheet onto one window. Each works on the window and
 * whatever children exist when it is called.
 */
#include "app/qt/startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

bool TakesFaceColour(QWidget* control) {
  // Push buttons, lists and text boxes keep their own colours.
  return qobject_cast<QGroupBox*>(control) != nullptr ||
         qobject_cast<QLabel*>(control) != nullptr ||
         qobject_cast<QCheckBox*>(control) != nullptr ||
         qobject_cast<QRadioButton*>(control) != nullptr;
}

}  // namespace

QColor ButtonFaceColour() { return QApplication::palette().color(QPalette::Button); }

void TakeButtonFaceColour(QWidget* window) {
  const QColor face = ButtonFaceColour();
  const QColor text = QApplication::palette().color(QPalette::ButtonText);
  SetColours(window, face, text);
  const auto controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    if (TakesFaceColour(control)) SetColours(control, face, text);
  }
}

void CenterForm(QWidget* window) {
  const QScreen* screen = window->screen();
  // A window not yet placed on a screen falls back to the primary screen; with neither, it stays
  // put.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize outer = window->frameGeometry().size();
  // On a 1920-pixel screen, a window 500 wide goes to 710; odd remainders are truncated by the
  // cast.
  const double left = (area.width() - outer.width()) / 2.0;
  const double top = (area.height() - outer.height()) / 2.0;
  // The screen's origin is added for screens that do not start at 0,0.
  window->move(area.left() + static_cast<int>(left), area.top() + static_cast<int>(top));
}

void ApplyStyleSheet(QWidget* window, const Text& path) {
  QFile file(ToQString(path));
  if (!file.open(QIODevice::ReadOnly)) return;
  window->setStyleSheet(QString::fromUtf8(file.readAll()));
  const auto controls = window->findChildren<QWidget*>();
  // Polishing now puts the sheet into effect before the window is first shown.
  for (QWidget* control : controls) control->ensurePolished();
  window->ensurePolished();
}

}  // namespace dirloom
