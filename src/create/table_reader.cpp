#include "create/table_reader.h"

#include <algorithm>

namespace dirloom {
namespace {

constexpr char16_t kQuote = u'"';

bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }

}  // namespace

bool TableReader::Next(std::vector<Text>* cells) {
  cells->clear();
  broken_.clear();
  if (at_ >= text_.size() || !fault_.empty()) return false;
  ++row_;
  line_ = next_line_;
  const size_t size = text_.size();
  while (true) {
    Text& cell = cells->emplace_back();
    if (at_ < size && text_[at_] == kQuote) {
      ++at_;
      while (true) {
        if (at_ == size) {
          fault_ = "the quote that opens this cell is never closed";
          fault_column_ = cells->size();
          return false;
        }
        const char16_t c = text_[at_++];
        if (c == kQuote) {
          if (at_ == size || text_[at_] != kQuote) break;
          ++at_;
        } else if (IsLineEnd(c)) {
          // Lines are counted as the reading pass counts them: CR LF is one line end.
          if (c == u'\n' || at_ == size || text_[at_] != u'\n') ++next_line_;
          if (broken_.empty() || broken_.back() != cells->size() - 1) {
            broken_.push_back(cells->size() - 1);
          }
        }
        cell.push_back(c);
      }
    }
    while (at_ < size && text_[at_] != separator_ && !IsLineEnd(text_[at_])) {
      cell.push_back(text_[at_++]);
    }
    if (at_ == size) return true;
    if (text_[at_++] == separator_) continue;
    ++next_line_;
    if (text_[at_ - 1] == u'\r' && at_ < size && text_[at_] == u'\n') ++at_;
    return true;
  }
}

bool TableReader::Broken(size_t column) const {
  return std::find(broken_.begin(), broken_.end(), column) != broken_.end();
}

char16_t GuessCellSeparator(TextView text, bool utf16) {
  constexpr char16_t kCandidates[] = {kTabSeparator, kSemicolonSeparator, kCommaSeparator};
  constexpr size_t kRowsLooked = 100;
  struct Count {
    size_t first = 0;  // in the first row
    size_t total = 0;
    bool steady = true;  // the same in every row looked at
  };
  Count counts[3];
  size_t row[3] = {};
  size_t rows = 0;
  bool blank = true;  // the row so far holds spaces alone
  const auto end_row = [&] {
    for (size_t k = 0; k < 3; ++k) {
      if (rows == 0) counts[k].first = row[k];
      counts[k].steady = counts[k].steady && row[k] == counts[k].first;
      counts[k].total += row[k];
      row[k] = 0;
    }
    ++rows;
  };
  for (size_t i = 0; i < text.size() && rows < kRowsLooked; ++i) {
    const char16_t c = text[i];
    const auto after = [&](char16_t separator) { return i > 0 && text[i - 1] == separator; };
    // A quote opens a cell at the start of a row or after a separator, whichever it is.
    if (c == kQuote &&
        (blank || after(kTabSeparator) || after(kSemicolonSeparator) || after(kCommaSeparator))) {
      for (++i; i < text.size(); ++i) {
        if (text[i] != kQuote) continue;
        if (i + 1 == text.size() || text[i + 1] != kQuote) break;
        ++i;  // a doubled quote stands for one
      }
      blank = false;
      continue;
    }
    if (IsLineEnd(c)) {
      if (!blank) end_row();
      blank = true;
      continue;
    }
    blank = blank && c == u' ';
    for (size_t k = 0; k < 3; ++k) row[k] += c == kCandidates[k];
  }
  if (!blank) end_row();
  // A name may hold a separator, but a sheet's rows all have the same number of cells.
  if (utf16 && counts[0].first > 0) return kTabSeparator;
  size_t best = 3;
  for (const bool steady_only : {true, false}) {
    for (size_t k = 0; k < 3 && best == 3; ++k) {
      const auto taken = [&](size_t other) {
        return counts[other].total > 0 && (!steady_only || counts[other].steady);
      };
      const auto better = [&](size_t other) {
        return taken(other) && counts[other].total > counts[k].total;
      };
      if (taken(k) && !better(0) && !better(1) && !better(2)) best = k;
    }
  }
  return best == 3 ? kCommaSeparator : kCandidates[best];
}

}  // namespace dirloom
