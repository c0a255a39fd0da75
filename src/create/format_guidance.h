#pragma once

#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// The help command: shows the guidance, then offers to open the help page at
// `help_address`.
void ShowFormatGuidance(Ui& ui, Shell& shell, const Text& help_address);

}  // namespace dirloom
