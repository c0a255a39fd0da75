/*
 * Converts between twips and pixels at the primary screen's logical dpi, which is read again on
 * each call.
 */
#include "app/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace dirloom {

double ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 0;
  // A missing screen or a dpi of zero or less falls back to 96.
  return dpi > 0 ? dpi : 96.0;
}

int Px(double twips) { return TwipsToPixels(twips, ScreenDpi()); }

double Twips(int pixels) { return PixelsToTwips(pixels, ScreenDpi()); }

QRect PxRect(const TwipsRect& rect) {
  const PixelRect pixels = ToPixels(rect, ScreenDpi());
  return QRect(pixels.left, pixels.top, pixels.width, pixels.height);
}

}  // namespace dirloom
