// File-name patterns: MatchesPattern on an arbitrary name and pattern.
//
// Input: the first byte is the name's length; the following bytes are the name, then the
// pattern. Bytes below E0 stand for the characters U+0000 to U+00DF, the rest for Greek
// letters, so "*", "?", dots and letters of both cases in several scripts all appear.
//
// Properties checked for every input:
// - nothing crashes or hangs (time is at most name length times pattern length);
// - the answer equals that of a plain table-filling matcher: "*" any run, "?" exactly one
//   character, letters compared after FoldCase, "*" and "*.*" match every name;
// - a pattern without wildcards matches exactly the names equal to it regardless of case;
// - a matching pattern (other than "*.*", which alone needs no dot) still matches with "*"
//   put before or after it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "platform/pattern.h"

namespace {

using dirloom::FoldCase;
using dirloom::Text;
using dirloom::TextView;

char16_t Unit(uint8_t byte) {
  return byte < 0xE0 ? static_cast<char16_t>(byte) : static_cast<char16_t>(0x390 + byte - 0xE0);
}

bool ReferenceMatch(TextView name, TextView pattern) {
  if (pattern == u"*" || pattern == u"*.*") return true;
  // matches[j]: name[i..] is matched by pattern[j..], filled from the end.
  std::vector<char> next(pattern.size() + 1, false), row(pattern.size() + 1, false);
  next[pattern.size()] = true;
  for (size_t j = pattern.size(); j-- > 0;) next[j] = pattern[j] == u'*' && next[j + 1];
  for (size_t i = name.size(); i-- > 0;) {
    row[pattern.size()] = false;
    for (size_t j = pattern.size(); j-- > 0;) {
      if (pattern[j] == u'*') {
        row[j] = row[j + 1] || next[j];
      } else {
        row[j] = (pattern[j] == u'?' || FoldCase(pattern[j]) == FoldCase(name[i])) && next[j + 1];
      }
    }
    next.swap(row);
  }
  return next[0];
}

bool SameRegardlessOfCase(TextView a, TextView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t name_length = std::min<size_t>(data[0], size - 1);
  Text name, pattern;
  for (size_t i = 1; i < size; ++i) (i <= name_length ? name : pattern).push_back(Unit(data[i]));

  const bool matches = dirloom::MatchesPattern(name, pattern);
  FUZZ_CHECK(matches == ReferenceMatch(name, pattern));
  if (!dirloom::HasWildcard(pattern)) FUZZ_CHECK(matches == SameRegardlessOfCase(name, pattern));
  if (matches && pattern != u"*.*") {  // "*.*" alone is the one pattern that needs no dot
    FUZZ_CHECK(dirloom::MatchesPattern(name, u"*" + pattern));
    FUZZ_CHECK(dirloom::MatchesPattern(name, pattern + u"*"));
  }
  return 0;
}
