// The program's resources, carried by this test program exactly as by the window's.
#include <gtest/gtest.h>

#include "platform/windows/resource_ids.h"
#include "platform/windows/win32_api.h"

namespace dirloom {
namespace {

TEST(Win32ResourcesTest, IconVersionAndManifestAreInTheProgram) {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  for (int size : {16, 32, 256}) {
    ICONINFO info{};
    BITMAP mask{};
    const auto icon = static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(DIRLOOM_ICON_ID), IMAGE_ICON, size, size, 0));
    ASSERT_TRUE(icon && GetIconInfo(icon, &info)) << size;
    GetObjectW(info.hbmMask, sizeof(mask), &mask);
    EXPECT_EQ(mask.bmWidth, size);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
  }

  // The version that the project declares.
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::string block(GetFileVersionInfoSizeW(program, nullptr), '\0');
  wchar_t* version = nullptr;
  UINT length = 0;
  ASSERT_TRUE(GetFileVersionInfoW(program, 0, static_cast<DWORD>(block.size()), block.data()) &&
              VerQueryValueW(block.data(), L"\\StringFileInfo\\040904B0\\ProductVersion",
                             reinterpret_cast<void**>(&version), &length));
  EXPECT_EQ(std::wstring(version), ToWide(FromUtf8(DIRLOOM_VERSION)));

  // The manifest is in force: the common controls of version 6 come from their side-by-side
  // folder. It also asks for per-monitor scaling, which Wine grants to every program.
  std::wstring controls(MAX_PATH, L'\0');
  controls.resize(GetModuleFileNameW(LoadLibraryW(L"comctl32.dll"), controls.data(), MAX_PATH));
  CharLowerW(controls.data());
  EXPECT_NE(controls.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6."),
            std::wstring::npos);
  const HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(manifest, nullptr);
  const std::string text(static_cast<const char*>(LockResource(LoadResource(module, manifest))),
                         SizeofResource(module, manifest));
  EXPECT_NE(text.find(">PerMonitorV2, PerMonitor<"), std::string::npos);
}

}  // namespace
}  // namespace dirloom
