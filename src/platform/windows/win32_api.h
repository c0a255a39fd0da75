#pragma once

// The Win32 API for the window adapters. <windows.h> makes MessageBox a macro for
// MessageBoxW, which would rename the Ui port's member of that name in every file that
// sees both; include the API through this header instead.
#include <windows.h>
#undef MessageBox

#include <string>

#include "platform/text.h"

namespace dirloom {

inline std::wstring ToWide(TextView text) { return std::wstring(text.begin(), text.end()); }
inline Text FromWide(std::wstring_view text) { return Text(text.begin(), text.end()); }

// Message texts break lines with a carriage return alone; Windows controls break them at
// CR LF. A CR LF already there stays one break.
std::wstring WindowsLines(TextView text);

}  // namespace dirloom
