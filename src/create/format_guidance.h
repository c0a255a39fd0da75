#pragma once

#include "platform/error_report.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace dirloom {

// A listed file whose first line is not a full path.
struct WrongListFile {
  Text path;           // as listed
  Text first_line;     // as read, without its line end
  bool empty = false;  // the file has no bytes at all
};

// What the guidance adds when a run met `file`: which file it is and its first line (by
// its two ends when long), so that it can be found among thousands.
Text WrongListFileNote(const WrongListFile& file);

// The help command: shows the guidance, then offers to open the help page at
// `help_address`. From a run, `wrong` names the file that stopped it.
void ShowFormatGuidance(Ui& ui, Reporter& reporter, Shell& shell, const Text& help_address,
                        const WrongListFile* wrong = nullptr);

}  // namespace dirloom
