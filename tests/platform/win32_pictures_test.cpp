// The splash's picture loader, on pictures that the test writes with the system's encoders.
#include <gtest/gtest.h>
#include <wincodec.h>
#include <wrl/client.h>

#include "platform/windows/picture.h"
#include "support/temp_dir.h"

namespace dirloom {
namespace {

using Microsoft::WRL::ComPtr;

// A 5 x 3 red picture, its top-left pixel transparent where the format keeps that.
bool WritePicture(const Text& path, const GUID& container) {
  // Pixels are 32-bit BGRA: 5 wide, 3 high, 20 bytes per row with no padding.
  BYTE pixels[5 * 3 * 4];
  for (size_t i = 0; i < sizeof(pixels); i += 4) {
    pixels[i] = pixels[i + 1] = 0;
    // Blue and green are 0; red and alpha are 255. That makes an opaque red.
    pixels[i + 2] = pixels[i + 3] = 255;
  }
  // Byte 3 is the alpha of pixel (0, 0), so only the top-left pixel becomes transparent.
  pixels[3] = 0;
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  ComPtr<IWICBitmap> bitmap;
  // The && chain runs each WIC step only after the one before it succeeds. The ComPtrs release
  // whatever was made on any exit. The frame is committed before the encoder, and the file is
  // complete only after the encoder's commit.
  return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_PPV_ARGS(&factory))) &&
         SUCCEEDED(factory->CreateStream(&stream)) &&
         SUCCEEDED(stream->InitializeFromFilename(ToWide(path).c_str(), GENERIC_WRITE)) &&
         SUCCEEDED(factory->CreateEncoder(container, nullptr, &encoder)) &&
         SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
         SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
         SUCCEEDED(frame->Initialize(nullptr)) &&
         SUCCEEDED(factory->CreateBitmapFromMemory(5, 3, GUID_WICPixelFormat32bppBGRA, 5 * 4,
                                                   sizeof(pixels), pixels, &bitmap)) &&
         SUCCEEDED(frame->WriteSource(bitmap.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
         SUCCEEDED(encoder->Commit());
}

// The pixel at (x, y) as 0xRRGGBB.
unsigned PixelAt(const Picture& picture, int x, int y) {
  // Rows are bmWidthBytes apart and pixels 4 bytes wide, so (4, 2) starts at 2 * stride + 16.
  // Bytes run blue, green, red.
  DIBSECTION dib{};
  GetObjectW(picture.bitmap(), sizeof(dib), &dib);
  const BYTE* bgr = static_cast<const BYTE*>(dib.dsBm.bmBits) + y * dib.dsBm.bmWidthBytes + x * 4;
  return bgr[2] << 16u | bgr[1] << 8u | bgr[0];
}

TEST(Win32PictureTest, DecodesEachKindAtItsNaturalSize) {
  // The COM apartment serves the WIC factory made in WritePicture. It is released at the end of
  // the test.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  testing::TempDir dir;
  struct Case {
    const char* name;
    GUID container;
  } const cases[] = {{"a.png", GUID_ContainerFormatPng},
                     {"a.jpg", GUID_ContainerFormatJpeg},
                     {"a.bmp", GUID_ContainerFormatBmp},
                     {"a.gif", GUID_ContainerFormatGif}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WritePicture(dir.Native(c.name), c.container));
    // Green is the background, so a transparent pixel must come back as exactly 0x00FF00.
    const std::optional<Picture> picture = LoadPicture(dir.Native(c.name), RGB(0, 255, 0));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width(), 5);
    EXPECT_EQ(picture->height(), 3);
    const unsigned red = PixelAt(*picture, 4, 2);  // within what a lossy format may shift
    // The red byte must exceed 0xE0. The low 16 bits must stay under 0x2020, which holds green to
    // at most 0x20. That leaves room for JPEG's lossy shifts.
    EXPECT_TRUE(red >> 16 > 0xE0 && (red & 0xFFFF) < 0x2020) << std::hex << red;
    if (c.container == GUID_ContainerFormatPng) {
      EXPECT_EQ(PixelAt(*picture, 0, 0), 0x00FF00u);  // the background shows through
    }
  }
  // A ".png" file that holds text is refused, and so is a file that is not there; both give an
  // empty result instead of raising.
  EXPECT_FALSE(LoadPicture(dir.Write("notes.png", "C:\\test\\newfolder1\r\n")));
  EXPECT_FALSE(LoadPicture(dir.Native("missing.png")));
  CoUninitialize();
}

}  // namespace
}  // namespace dirloom
