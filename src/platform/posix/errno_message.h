#pragma once

#include <string>

#include "platform/text.h"

namespace dirloom {

// The system's own words for an errno value. Safe from any thread (std::strerror is not: it
// may hand every caller the same buffer).
std::string ErrnoMessage(int error);
Text ErrnoText(int error);

}  // namespace dirloom
