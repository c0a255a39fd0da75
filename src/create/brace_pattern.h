#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

namespace dirloom {

// Brace patterns, as a shell user writes them: alternatives {Maths,English}, ranges {1..12},
// zero-padded ranges {001..120} (as wide as the wider end), steps {0..100..10}, letter
// ranges {a..f}. Groups may sit inside alternatives, and several groups in one line give
// every combination, the leftmost varying slowest. A group that is none of these stays as
// it is written ({draft}), so names with braces still work.

// More texts than any list may make: counts stop growing here instead of overflowing.
inline constexpr uint64_t kBraceCountCap = uint64_t{1} << 62;

// a * b, or kBraceCountCap when that is more.
uint64_t MultiplyCounts(uint64_t a, uint64_t b);

// How many texts `line` stands for (at most kBraceCountCap), found without making them.
// `error` tells why the line cannot be read, with the column where it goes wrong (a "{"
// never closed, a "}" that closes none, a range that steps by 0 or has an end of more than
// 18 digits); it is left empty when the line is good.
uint64_t CountBraceExpansions(TextView line, std::string* error);

// Every text `line` stands for, in order. Only for lines that CountBraceExpansions found
// good and small enough.
std::vector<Text> ExpandBraces(TextView line);

}  // namespace dirloom
