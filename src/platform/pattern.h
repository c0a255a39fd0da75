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
// Simple one-to-one upper-casing for the same scripts.
char16_t UpperCase(char16_t c);

// The order in which a Windows (NTFS) folder lists its names: code units compared after
// upper-casing, shorter first when one is the start of the other, and names that differ
// only in case by their exact code units, so the order is total.
bool NameBefore(TextView a, TextView b);

}  // namespace dirloom
