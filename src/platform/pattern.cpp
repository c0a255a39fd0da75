#include "platform/pattern.h"

#include <algorithm>

#include "platform/name_rules.h"

namespace dirloom {

char16_t FoldCase(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? c + 0x20 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // Latin-1 letters
  if (c == 0x178) return 0xFF;                               // its one pair outside Latin-1
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x17F) {
    // Latin Extended-A pairs: upper case on even code points up to U+0137, odd ones after.
    const bool odd_upper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (odd_upper) return (c & 1) ? c + 1 : c;
    return (c & 1) ? c : c + 1;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;  // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                // Cyrillic
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

char16_t UpperCase(char16_t c) {
  if (c < 0x80) return AsciiUpper(c);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1 letters
  if (c == 0xFF) return 0x178;
  if (c > 0x100 && c <= 0x17E && c != 0x131 && c != 0x138 && c != 0x149) {
    // Latin Extended-A pairs: lower case on odd code points up to U+0137, even ones after.
    const bool even_lower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return (c & 1) == (even_lower ? 0 : 1) ? c - 1 : c;
  }
  if (c == 0x3C2) return 0x3A3;                   // final sigma
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  return c;
}

bool NameBefore(TextView a, TextView b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    if (a[i] == b[i]) continue;
    const char16_t upper_a = UpperCase(a[i]);
    const char16_t upper_b = UpperCase(b[i]);
    if (upper_a != upper_b) return upper_a < upper_b;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

bool HasWildcard(TextView pattern) { return pattern.find_first_of(u"*?") != TextView::npos; }

bool MatchesPattern(TextView name, TextView pattern) {
  if (pattern == u"*" || pattern == u"*.*") return true;
  // The common "*.ext": a star, then no wildcard. The name matches when it ends with the
  // rest, so only that many characters need folding.
  if (!pattern.empty() && pattern[0] == u'*' && !HasWildcard(pattern.substr(1))) {
    const TextView suffix = pattern.substr(1);
    if (name.size() < suffix.size()) return false;
    const TextView tail = name.substr(name.size() - suffix.size());
    for (size_t i = 0; i < suffix.size(); ++i) {
      if (FoldCase(suffix[i]) != FoldCase(tail[i])) return false;
    }
    return true;
  }
  // Greedy match that backtracks only to the last star: linear for one star, never worse
  // than name length times pattern length.
  size_t n = 0, p = 0;
  size_t star = TextView::npos, star_n = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      star_n = n;
    } else if (p < pattern.size() &&
               (pattern[p] == u'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (star != TextView::npos) {
      p = star + 1;
      n = ++star_n;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

}  // namespace dirloom
