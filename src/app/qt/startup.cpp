#include "app/qt/startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>

#include "app/companions.h"
#include "app/qt/cursor_file.h"
#include "platform/file_queries.h"
#include "platform/qt/qt_text.h"

namespace dirloom {
namespace {

bool TakesFaceColour(QWidget* control) {
  return qobject_cast<QGroupBox*>(control) != nullptr ||
         qobject_cast<QLabel*>(control) != nullptr ||
         qobject_cast<QCheckBox*>(control) != nullptr ||
         qobject_cast<QRadioButton*>(control) != nullptr;
}

}  // namespace

QColor ButtonFaceColour() { return QApplication::palette().color(QPalette::Button); }

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  // Buttons and check boxes paint their background in the button role, others in the window
  // role.
  palette.setColor(QPalette::Window, colour);
  palette.setColor(widget->backgroundRole(), colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

bool ApplySkin(FileSystem& fs, const Text& program_folder, QWidget* window, SkinFramework& engine) {
  const Text path = SkinPath(program_folder);
  // Present when a listing of the exact path returns it as an ordinary file.
  if (!FirstOrdinaryFile(fs, path)) return false;
  const QColor face = ButtonFaceColour();
  SetBackground(window, face);
  const auto controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) {
    if (TakesFaceColour(control)) SetBackground(control, face);
  }
  engine.LoadSkin(path, Text());
  engine.SetOptions(engine.Options() | kSkinOptionWindowScope);
  engine.SetEnabled(true);
  engine.SetPolishAtOnce(true);
  engine.ApplyWindow(window);
  return true;
}

void CenterForm(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const QSize outer = window->frameGeometry().size();
  const double left = (area.width() - outer.width()) / 2.0;
  const double top = (area.height() - outer.height()) / 2.0;
  window->move(area.left() + static_cast<int>(left), area.top() + static_cast<int>(top));
}

std::optional<QCursor> LoadHandPointer(FileSystem& fs, const Text& program_folder) {
  const Text path = HandPointerPath(program_folder);
  if (!FileExists(fs, path)) return std::nullopt;
  return LoadCursorFile(ToQString(path));
}

Text HomePageAddress(const Text& program_folder) {
  QUrl address =
      QUrl::fromLocalFile(QDir::fromNativeSeparators(ToQString(HelpPagePath(program_folder))));
  address.setFragment(QStringLiteral("About"));
  return FromQString(address.toString(QUrl::FullyEncoded));
}

}  // namespace dirloom
