#pragma once

// Identifiers of the program's resources, shared by the resource script and the code.
// Plain macros, since the resource compiler reads this file too.
#define DIRLOOM_ICON_ID 1
