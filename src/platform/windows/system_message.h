#pragma once

#include <string>

#include "platform/text.h"

namespace dirloom {

// The system's own words for a Win32 error code, without the closing period and line break,
// so it reads well inside parentheses; "error N" when the system has no text for it.
Text SystemMessage(unsigned long error);
std::string SystemMessageUtf8(unsigned long error);

}  // namespace dirloom
