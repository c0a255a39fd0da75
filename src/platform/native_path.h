#pragma once

#include "platform/text.h"

namespace dirloom {

#ifdef _WIN32
inline constexpr char16_t kNativeSeparator = u'\\';
#else
inline constexpr char16_t kNativeSeparator = u'/';
#endif

// folder + separator + name.
inline Text JoinNative(const Text& folder, const Text& name) {
  return folder + kNativeSeparator + name;
}

// The folder that holds the running program (links resolved), without a closing separator
// except at a root.
Text ProgramFolder();

}  // namespace dirloom
