/*
 * Keeps a style sheet read from a skin file and applies it to a window or to the whole
 * application. LoadSkin stores the file's text as UTF-8 and ignores its second argument.
 * ApplyWindow uses the stored options and switches.
 */
#include "app/qt/skin_framework.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

#include "platform/qt/qt_text.h"

namespace dirloom {

bool SkinFramework::LoadSkin(const Text& path, const Text&) {
  QFile file(ToQString(path));
  if (!file.open(QIODevice::ReadOnly)) return false;
  style_sheet_ = QString::fromUtf8(file.readAll());
  return true;
}

void SkinFramework::ApplyWindow(QWidget* window) {
  // Does nothing when disabled, without a window, or with no sheet (nothing loaded yet, or an
  // empty file).
  if (!enabled_ || window == nullptr || style_sheet_.isEmpty()) return;
  // One option bit chooses the scope: this window alone, or every widget of the application.
  if (options_ & kSkinOptionWindowScope) {
    window->setStyleSheet(style_sheet_);
  } else {
    qApp->setStyleSheet(style_sheet_);
  }
  if (!polish_at_once_) return;
  const auto controls = window->findChildren<QWidget*>();
  for (QWidget* control : controls) control->ensurePolished();
  window->ensurePolished();
}

}  // namespace dirloom
