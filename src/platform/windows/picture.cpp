/*
 * Decodes an image file through WIC into premultiplied 32-bit BGRA, copies it into a top-down DIB
 * section owned by a Picture, then blends it onto a background colour so every pixel ends opaque.
 * LoadPicture keeps COM open for its whole run and returns nothing at any failing step. On those
 * returns, a DIB already created is freed by Picture's destructor.
 */
#include "platform/windows/picture.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <utility>

#include "platform/windows/com_scope.h"

namespace dirloom {
namespace {

using Microsoft::WRL::ComPtr;

// The first frame of the file as premultiplied BGRA, or null.
ComPtr<IWICBitmapSource> DecodeFirstFrame(IWICImagingFactory* factory, const Text& path) {
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICFormatConverter> converter;
  // The short-circuiting || runs each step only when every earlier one succeeded.
  if (FAILED(factory->CreateDecoderFromFilename(ToWide(path).c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand, &decoder)) ||
      FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
      FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return nullptr;
  }
  return converter;
}

}  // namespace

Picture::~Picture() {
  if (bitmap_ != nullptr) DeleteObject(bitmap_);
}

// The source is left null, so only one destructor deletes the bitmap.
Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)),
      width_(other.width_),
      height_(other.height_) {}

// Swapping hands this object's old bitmap to `other`, and its destructor deletes it.
Picture& Picture::operator=(Picture&& other) noexcept {
  std::swap(bitmap_, other.bitmap_);
  width_ = other.width_;
  height_ = other.height_;
  return *this;
}

std::optional<Picture> LoadPicture(const Text& path, COLORREF background) {
  // Declared before the ComPtrs, so every COM object is released before COM is closed.
  const ComScope com;
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory)))) {
    return std::nullopt;
  }
  const ComPtr<IWICBitmapSource> source = DecodeFirstFrame(factory.Get(), path);
  UINT width = 0;
  UINT height = 0;
  // The 0x7FFF cap keeps stride * height within a UINT. At 32767 × 32767, the stride is 131068
  // bytes and the total is 4,294,705,156 bytes, just under 2^32.
  if (source == nullptr || FAILED(source->GetSize(&width, &height)) || width == 0 || height == 0 ||
      width > 0x7FFF || height > 0x7FFF) {
    return std::nullopt;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = static_cast<LONG>(width);
  info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC delivers rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // The Picture takes the bitmap even when it is null, and its destructor skips a null bitmap.
  Picture picture(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0),
                  static_cast<int>(width), static_cast<int>(height));
  // At 32 bits per pixel, rows need no padding. A width of 3 gives 12 bytes per row, matching the
  // DIB's DWORD-aligned rows.
  const UINT stride = width * 4;
  if (picture.bitmap() == nullptr ||
      FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
    return std::nullopt;
  }
  // Over the background: each premultiplied channel plus the background's share.
  const BYTE back[3] = {GetBValue(background), GetGValue(background), GetRValue(background)};
  auto* pixel = static_cast<BYTE*>(bits);
  for (size_t i = 0; i < size_t{width} * height; ++i, pixel += 4) {
    // Worked example: a premultiplied channel of 100 with alpha 128 over a background of 255 gives
    // a transparency of 127. Then (255 × 127 + 127) / 255 = 127, and the channel becomes 227.
    const unsigned transparency = 255u - pixel[3];
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] =
          static_cast<BYTE>(pixel[channel] + (back[channel] * transparency + 127) / 255);
    }
    pixel[3] = 255;
  }
  return picture;
}

}  // namespace dirloom
