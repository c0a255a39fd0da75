#pragma once

#include <string_view>

namespace dirloom {

// The names of the window's first design, kept where someone outside the code sees them:
// the error report's location (users and support have always read it) and the controls'
// object names. The code itself names things by their role.

// The error report's location: this prefix, then the handler of the gesture.
inline constexpr char16_t kLocationPrefix[] = u"Dirweave11/7/2013.Form1.";
inline constexpr char16_t kHelpHandler[] = u"PushButton1_Click";
inline constexpr char16_t kStartCreatingHandler[] = u"PushButton2_Click";
inline constexpr char16_t kAddFolderFilesHandler[] = u"PushButton3_Click";
inline constexpr char16_t kAddTextFilesHandler[] = u"PushButton4_Click";
inline constexpr char16_t kClearListHandler[] = u"PushButton5_Click";
inline constexpr char16_t kLoadSamplesHandler[] = u"PushButton6_Click";
inline constexpr char16_t kPreviewHandler[] = u"ListView1_Click";
inline constexpr char16_t kDropHandler[] = u"ListView1_OLEDragDrop";

// Object names of the windows and their controls.
inline constexpr std::string_view kMainWindowObject = "Form1";
inline constexpr std::string_view kHelpObject = "PushButton1";
inline constexpr std::string_view kStartCreatingObject = "PushButton2";
inline constexpr std::string_view kAddFolderFilesObject = "PushButton3";
inline constexpr std::string_view kAddFilesObject = "PushButton4";
inline constexpr std::string_view kClearListObject = "PushButton5";
inline constexpr std::string_view kLoadSamplesObject = "PushButton6";
inline constexpr std::string_view kFileListObject = "ListView1";
inline constexpr std::string_view kPreviewFrameObject = "Frame6";
inline constexpr std::string_view kPreviewObject = "Text2";
inline constexpr std::string_view kSplashObject = "Splash";
inline constexpr std::string_view kPictureObject = "Image1";
inline constexpr std::string_view kShowAgainObject = "Check1";

}  // namespace dirloom
