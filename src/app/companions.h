#pragma once

#include "platform/native_path.h"
#include "platform/text.h"

namespace dirloom {

// The optional files that live beside the program. Each feature that needs one is skipped
// when its file is missing.
inline Text HandPointerPath(const Text& program_folder) {
  return JoinNative(program_folder, u"HAND-M.CUR");
}
inline Text SkinPath(const Text& program_folder) {
  return JoinNative(JoinNative(program_folder, u"x"), u"o.cjs");
}
inline Text SplashFolder(const Text& program_folder) {
  return JoinNative(program_folder, u"Splash");
}
inline Text HelpPagePath(const Text& program_folder) {
  return JoinNative(JoinNative(program_folder, u"Help"), u"index.html");
}

// Settings keys.
inline constexpr char16_t kShowAgainKey[] = u"ShowAgain";
// Section of the drive map: each key is a drive letter, its value the host folder.
inline constexpr char16_t kDrivesSection[] = u"Drives";

}  // namespace dirloom
