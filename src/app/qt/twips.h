#pragma once

#include <QRect>

namespace dirloom {

// Screen lengths are given in twips, 1/1440 inch: 15 twips make one pixel at 96 dots per
// inch, fewer on a screen with a larger logical dpi.
inline constexpr double kTwipsPerInch = 1440.0;

// The logical dpi of the primary screen (96 when there is none).
double ScreenDpi();

// Whole pixels, rounded to the nearest.
int TwipsToPixels(double twips, double dpi);
int Px(double twips);
double PixelsToTwips(int pixels, double dpi);
double Twips(int pixels);

// A rectangle given in twips, in pixels.
QRect PxRect(double left, double top, double width, double height);

}  // namespace dirloom
