#include "create/reading_pass.h"

namespace dirloom {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsBlank(TextView line) { return line.find_first_not_of(u' ') == TextView::npos; }

TextView WithoutMark(TextView line) {
  if (!line.empty() && line[0] == kByteOrderMark) line.remove_prefix(1);
  return line;
}

}  // namespace

bool FirstLinePasses(TextView line) {
  line = WithoutMark(line);
  if (line.size() >= 2 && !IsDecimalDigit(line[0]) && line[1] == u':') return true;
#ifndef _WIN32
  if (!line.empty() && line[0] == u'/' && (line.size() == 1 || line[1] != u'/')) return true;
#endif
  return false;
}

FirstLine CollectPaths(TextView file_text, std::vector<Text>* collected) {
  if (file_text.empty()) return FirstLine::kMissing;
  size_t start = 0;
  while (true) {
    const size_t end = file_text.find(u'\n', start);
    const TextView raw =
        file_text.substr(start, end == TextView::npos ? TextView::npos : end - start);
    Text line;
    line.reserve(raw.size());
    for (const char16_t c : raw) {
      if (c != u'\r') line.push_back(c);
    }
    if (start == 0) {
      if (!FirstLinePasses(line)) return FirstLine::kFails;
      if (!line.empty() && line[0] == kByteOrderMark) line.erase(0, 1);
    }
    if (!IsBlank(line)) {
      if (line.back() == u'\\' || line.back() == u'/') line.pop_back();
      collected->push_back(std::move(line));
    }
    if (end == TextView::npos) break;
    start = end + 1;
  }
  return FirstLine::kPasses;
}

Text CleanPath(TextView collected_path) {
  Text path;
  path.reserve(collected_path.size());
  for (const char16_t c : collected_path) {
    switch (c) {
      case u'/':
        path.push_back(u'\\');
        break;
      case u'?':
      case u'<':
      case u'>':
      case u'\'':
      case u'"':
        break;
      default:
        path.push_back(c);
    }
  }
  const size_t first = path.find_first_not_of(u' ');
  if (first == Text::npos) return Text();
  const size_t last = path.find_last_not_of(u' ');
  return path.substr(first, last - first + 1);
}

}  // namespace dirloom
