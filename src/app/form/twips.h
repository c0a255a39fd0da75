#pragma once

namespace dirloom {

// The window's lengths are given in twips, 1/1440 inch: 15 twips make one pixel at 96 dots
// per inch, 10 at 144.
inline constexpr double kTwipsPerInch = 1440.0;

struct TwipsSize {
  double width = 0;
  double height = 0;
};

struct TwipsRect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Whole pixels, rounded to the nearest.
int TwipsToPixels(double twips, double dpi);
double PixelsToTwips(int pixels, double dpi);
// The edges rounded, not the sizes: edges that meet or line up in twips still do in pixels.
PixelRect ToPixels(const TwipsRect& rect, double dpi);

}  // namespace dirloom
