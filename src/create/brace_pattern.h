#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

namespace dirloom {

// Brace patterns, as a shell user writes them: alternatives {Maths,English}, ranges {1..12},
// zero-padded ranges {001..120} (as wide as the wider end), steps {0..100..10}, letter
// ranges {a..f} within one case. Groups may sit inside alternatives, and several groups in one line
// give every combination, the leftmost varying slowest. A group that is none of these stays as it
// is written ({draft}), so names with braces still work.

// More texts than any list may make: counts stop growing here instead of overflowing.
inline constexpr uint64_t kBraceCountCap = uint64_t{1} << 62;

// a * b and a + b, or kBraceCountCap when that is less.
uint64_t MultiplyCounts(uint64_t a, uint64_t b);
uint64_t AddCounts(uint64_t a, uint64_t b);

// How many texts a line stands for, and how many units they have together (or a little
// more), each at most kBraceCountCap.
struct BraceCount {
  uint64_t texts = 0;
  uint64_t units = 0;
};

// The count of `line`, found without making the texts. `error` tells why the line cannot be
// read, with the column where it goes wrong (a "{" never closed or nested more than 100
// deep, a "}" that closes none, a range that steps by 0, has an end of more than 18 digits
// or goes from small letters to capitals or back); it is left empty when the line is good.
BraceCount CountBraceExpansions(TextView line, std::string* error);

// Every text `line` stands for, in order. Only for lines that CountBraceExpansions found
// good and small enough.
std::vector<Text> ExpandBraces(TextView line);

}  // namespace dirloom
