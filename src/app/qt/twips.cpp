#include "app/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace dirloom {

double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 0;
  return dpi > 0 ? dpi : 96.0;
}

int TwipsToPixels(double twips, double dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

int Px(double twips) { return TwipsToPixels(twips, ScreenDpi()); }

double PixelsToTwips(int pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

double Twips(int pixels) { return PixelsToTwips(pixels, ScreenDpi()); }

QRect PxRect(double left, double top, double width, double height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

}  // namespace dirloom
