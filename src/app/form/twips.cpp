#include "app/form/twips.h"

#include <cmath>

namespace dirloom {

int TwipsToPixels(double twips, double dpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double PixelsToTwips(int pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

PixelRect ToPixels(const TwipsRect& rect, double dpi) {
  // The edges are rounded, not the sizes: controls whose edges meet or line up in twips
  // still do in pixels at any scale, and no frame loses its last pixel.
  const int left = TwipsToPixels(rect.left, dpi);
  const int top = TwipsToPixels(rect.top, dpi);
  return {left, top, TwipsToPixels(rect.left + rect.width, dpi) - left,
          TwipsToPixels(rect.top + rect.height, dpi) - top};
}

}  // namespace dirloom
