#pragma once

#include "platform/text.h"

namespace dirloom {

// File-name patterns as the Windows file system matches them: "*" any run of characters,
// "?" exactly one, letters regardless of case, and "*.*" every name, with or without a dot.
bool MatchesPattern(TextView name, TextView pattern);

// True when the pattern holds a wildcard.
bool HasWildcard(TextView pattern);

// Simple one-to-one case folding for the scripts file names most often use.
char16_t FoldCase(char16_t c);

}  // namespace dirloom
