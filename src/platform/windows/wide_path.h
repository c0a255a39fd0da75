#pragma once

#include <optional>
#include <string>

#include "platform/text.h"

namespace dirloom {

// Paths from this length on are handed to the system in their extended form ("\\?\C:\..."),
// which has no MAX_PATH limit; in the usual form, folder creation stops at MAX_PATH - 12.
inline constexpr size_t kExtendedPathFrom = 248;

// The path as the wide Win32 API takes it, or nothing when the text cannot name a file (it
// holds U+0000, at which the API would silently cut the path). A long full path gets the
// extended form, after the system has made it whole ("." and ".." resolved, "/" turned into
// "\"), since the extended form is taken literally.
std::optional<std::wstring> ToWidePath(const Text& path);

}  // namespace dirloom
