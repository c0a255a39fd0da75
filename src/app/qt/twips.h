#pragma once

#include <QRect>

#include "app/form/twips.h"

namespace dirloom {

// The logical dpi of the primary screen (96 when there is none).
double ScreenDpi();

// Twips to whole pixels on this screen, and back.
int Px(double twips);
double Twips(int pixels);

// A rectangle given in twips, in pixels.
QRect PxRect(const TwipsRect& rect);

}  // namespace dirloom
