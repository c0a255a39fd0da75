#include "create/outline_line.h"

#include "create/list_path.h"

namespace dirloom {
namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kHorizontal = 0x2500;  // ─
constexpr char16_t kVertical = 0x2502;    // │
constexpr char16_t kTee = 0x251C;         // ├
constexpr char16_t kCorner = 0x2514;      // └

bool IsBlank(char16_t c) { return c == u' ' || c == kNoBreakSpace; }
bool IsDash(char16_t c) { return c == u'-' || c == kHorizontal; }

}  // namespace

OutlineLine ReadOutlineLine(TextView line) {
  OutlineLine result;
  size_t at = 0;
  while (at < line.size()) {
    const char16_t c = line[at];
    const bool dash_follows = at + 1 < line.size() && IsDash(line[at + 1]);
    if (c == u'\t') {
      ++result.tabs;
      ++at;
    } else if (IsBlank(c) || c == kVertical || (c == u'|' && !dash_follows)) {
      ++result.columns;
      ++at;
    } else if (c == kTee || c == kCorner ||
               ((c == u'|' || c == u'`' || c == u'+' || c == u'\\') && dash_follows)) {
      // A branch: its corner and the run of dashes that leads to the name.
      for (++at, ++result.columns; at < line.size() && IsDash(line[at]); ++at) ++result.columns;
    } else {
      break;
    }
  }
  if (at + 1 < line.size() && (line[at] == u'-' || line[at] == u'*' || line[at] == u'+') &&
      (line[at + 1] == u' ' || line[at + 1] == u'\t' || line[at + 1] == kNoBreakSpace)) {
    at += 2;  // a bullet
    while (at < line.size() && (IsBlank(line[at]) || line[at] == u'\t')) ++at;
  }
  TextView name = line.substr(at);
  while (!name.empty() && (name.back() == u' ' || name.back() == u'\t')) name.remove_suffix(1);
  result.name = name;
  return result;
}

bool IsFullPathName(TextView name) {
  if (!name.empty() && IsSeparator(name[0])) return true;
  const bool drive = name.size() >= 2 && name[1] == u':' && !(name[0] >= u'0' && name[0] <= u'9');
  return drive && (name.size() == 2 || IsSeparator(name[2]));
}

bool OutlineCarriesName(TextView name) {
  const OutlineLine read = ReadOutlineLine(name);
  return read.tabs == 0 && read.columns == 0 && read.name == name && !IsFullPathName(name);
}

}  // namespace dirloom
