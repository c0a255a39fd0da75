#pragma once

#include <optional>

#include "platform/text.h"
#include "platform/windows/win32_api.h"

namespace dirloom {

// A modal box with a prompt, an edit field holding `default_text` (selected, so typing
// replaces it), OK and Cancel. The prompt breaks lines with a carriage return. Returns the
// entered text on OK, nothing on Cancel; throws Failure when the box cannot be shown.
std::optional<Text> ShowInputBox(HWND owner, const Text& caption, const Text& prompt,
                                 const Text& default_text);

}  // namespace dirloom
