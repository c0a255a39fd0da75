#pragma once

#include <optional>

#include "platform/text.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

// A decoded picture: a 32-bit top-down DIB section (BGRA, every pixel opaque) at the
// picture's natural size in pixels. Owns its bitmap.
class Picture {
 public:
  Picture(HBITMAP bitmap, int width, int height)
      : bitmap_(bitmap), width_(width), height_(height) {}
  ~Picture();
  Picture(Picture&& other) noexcept;
  Picture& operator=(Picture&& other) noexcept;

  HBITMAP bitmap() const { return bitmap_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  HBITMAP bitmap_;
  int width_;
  int height_;
};

// Decodes a PNG, JPEG, BMP or GIF file (a GIF's first frame) with the Windows Imaging
// Component; transparent parts show `background`. Nothing when the file cannot be read or
// is not a picture.
std::optional<Picture> LoadPicture(const Text& path, COLORREF background = RGB(255, 255, 255));

}  // namespace dirloom
