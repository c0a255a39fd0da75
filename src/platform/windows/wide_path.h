#pragma once

#include <optional>
#include <string>

#include "platform/folder_rules.h"
#include "platform/text.h"

namespace dirloom {

// The path as the wide Win32 API takes it, or nothing when the text cannot name a file (it
// holds U+0000, at which the API would silently cut the path). A long full path gets the
// extended form, after the system has made it whole ("." and ".." resolved, "/" turned into
// "\"), since the extended form is taken literally.
std::optional<std::wstring> ToWidePath(const Text& path);

}  // namespace dirloom
