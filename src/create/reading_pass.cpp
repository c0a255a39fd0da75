#include "create/reading_pass.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/name_rules.h"

namespace dirloom {
namespace {

bool IsDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// All bits set when `b` holds. Reductions that OR such masks over a text, without an early
// exit, are loops the compiler turns into vector code.
uint16_t Mask(bool b) { return static_cast<uint16_t>(-static_cast<int>(b)); }

// The first line feed in [from, end), or end. memchr() runs over the bytes many at a time;
// a byte 0x0A is a line feed only when its whole unit is one, and other finds (a part of
// some other character) are passed over.
const char16_t* FindLineFeed(const char16_t* from, const char16_t* end) {
  const char* const base = reinterpret_cast<const char*>(from);
  const char* const stop = reinterpret_cast<const char*>(end);
  const char* bytes = base;
  while (const void* hit = std::memchr(bytes, '\n', static_cast<size_t>(stop - bytes))) {
    const char16_t* const unit = from + (static_cast<const char*>(hit) - base) / 2;
    if (*unit == u'\n') return unit;
    bytes = reinterpret_cast<const char*>(unit + 1);
  }
  return end;
}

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

bool ListFirstLinePasses(TextView line) {
  line = WithoutMark(line);
  if (std::none_of(line.begin(), line.end(),
                   [](char16_t c) { return c == u' ' || IsRemovedCharacter(c); })) {
    return FirstLinePasses(line);
  }
  return FirstLinePasses(CleanedPath(line));
}

std::vector<TextView> SplitListLines(TextView text) {
  std::vector<TextView> lines;
  for (size_t start = 0;;) {
    const size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    if (end == text.size()) return lines;
    start = end + (text.substr(end, 2) == u"\r\n" ? 2 : 1);
  }
}

FirstLine CollectPaths(TextView file_text, std::vector<Text>* collected) {
  PathList paths;
  const FirstLine result = CollectPaths(Text(file_text), &paths);
  for (size_t i = 0; i < paths.size(); ++i) collected->emplace_back(paths[i]);
  return result;
}

FirstLine CollectPaths(Text file_text, PathList* collected, Text* refused_line,
                       std::vector<uint32_t>* line_numbers) {
  if (file_text.empty()) return FirstLine::kMissing;
  Text& text = collected->texts_.emplace_back(std::move(file_text));
  char16_t* const data = text.data();
  const size_t size = text.size();
  // Line feeds and lone carriage returns: every return, less those before a feed. Counted
  // without branches, in loops that run as vector code.
  // Summed in 16-bit lanes, a block at a time, which hold a block's count.
  size_t feeds = 0;
  size_t returns = 0;
  for (size_t block = 0; block < size; block += 0xFFFF) {
    uint16_t block_feeds = 0;
    uint16_t block_returns = 0;
    for (size_t i = block; i < std::min(size, block + 0xFFFF); ++i) {
      block_feeds += data[i] == u'\n';
      block_returns += data[i] == u'\r';
    }
    feeds += block_feeds;
    returns += block_returns;
  }
  size_t line_ends = feeds + returns;
  if (returns != 0) {
    for (size_t i = 0; i + 1 < size; ++i) line_ends -= (data[i] == u'\r') & (data[i + 1] == u'\n');
  }
  const bool any_return = returns != 0;
  // Room for every line at once: growing step by step would copy the places of a big list
  // over and over, into fresh memory each time. Doubling still rules over many small files.
  std::vector<PathList::Line>& lines = collected->lines_;
  const size_t needed = lines.size() + line_ends + 1;
  if (needed > lines.capacity()) lines.reserve(std::max(needed, 2 * lines.capacity()));
  collected->bases_.push_back({lines.size(), data});
  const char16_t* base = data;
  size_t read = 0;
  bool first = true;
  uint32_t line_number = 0;
  while (true) {
    ++line_number;
    // Lines stay where they are: a line ends at its first carriage return or line feed.
    const size_t start = read;
    if (any_return) {
      while (read < size && data[read] != u'\n' && data[read] != u'\r') ++read;
    } else {
      read = static_cast<size_t>(FindLineFeed(data + read, data + size) - data);
    }
    TextView line(data + start, read - start);
    if (first) {
      first = false;
      if (!ListFirstLinePasses(line)) {
        if (refused_line != nullptr) refused_line->assign(WithoutMark(line));
        collected->texts_.pop_back();
        collected->bases_.pop_back();
        return FirstLine::kFails;
      }
      line = WithoutMark(line);
    }
    if (!IsBlankLine(line)) {
      if (IsSeparator(line.back())) line.remove_suffix(1);
      if (static_cast<size_t>(line.data() - base) > UINT32_MAX) {  // a text past 4G units
        base = line.data();
        collected->bases_.push_back({lines.size(), base});
      }
      // A line past 4G units is past every system's limit whole or cut.
      lines.push_back({static_cast<uint32_t>(line.data() - base),
                       static_cast<uint32_t>(std::min<size_t>(line.size(), UINT32_MAX))});
      if (line_numbers != nullptr) line_numbers->push_back(line_number);
    }
    if (read == size) break;
    read += read + 1 < size && data[read] == u'\r' && data[read + 1] == u'\n' ? 2 : 1;
  }
  return FirstLine::kPasses;
}

Text CleanPath(TextView collected_path) {
  Text path;
  CleanPath(collected_path, &path);
  return path;
}

void CleanPath(TextView collected_path, Text* out) {
  Text& path = *out;
  // Most paths hold none of the characters that go: then only the slashes turn, in a loop
  // without branches that the compiler can vectorize.
  if (!HasRemovedCharacter(collected_path)) {
    size_t first = 0;
    size_t end = collected_path.size();
    while (first < end && collected_path[first] == u' ') ++first;
    while (end > first && collected_path[end - 1] == u' ') --end;
    path.assign(collected_path.substr(first, end - first));
    for (char16_t& c : path) c = c == u'/' ? u'\\' : c;
    return;
  }
  // Written into a buffer of the full length and cut to size once: no growing per character.
  path.resize(collected_path.size());
  size_t length = 0;
  for (const char16_t c : collected_path) {
    if (c > u'?') {  // above every character that needs handling: letters, mostly
      path[length++] = c;
      continue;
    }
    if (c == u'/') {
      path[length++] = u'\\';
    } else if (!IsRemovedCharacter(c)) {
      path[length++] = c;
    }
  }
  path.resize(length);
  const size_t first = path.find_first_not_of(u' ');
  if (first == Text::npos) return path.clear();
  path.resize(path.find_last_not_of(u' ') + 1);
  path.erase(0, first);
}

}  // namespace dirloom
