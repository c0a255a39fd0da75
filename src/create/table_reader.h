#pragma once

#include <string>
#include <vector>

#include "platform/text.h"

namespace dirloom {

// The characters that part a table's cells in the files spreadsheets write.
inline constexpr char16_t kCommaSeparator = u',';
inline constexpr char16_t kSemicolonSeparator = u';';
inline constexpr char16_t kTabSeparator = u'\t';

// The rows of a table written as spreadsheets save one as text: cells parted by one
// character, a row a line (a line feed, a carriage return and a line feed, or a carriage
// return alone). A cell that starts with a double quote is quoted: up to the next lone
// quote it holds separators, line breaks and doubled quotes ("" for one), and what follows
// that quote up to the separator is kept as written. A quote elsewhere is a character of
// the cell.
class TableReader {
 public:
  // `text` without its byte-order mark; it must outlive the reader.
  TableReader(TextView text, char16_t separator) : text_(text), separator_(separator) {}

  // The cells of the next row, as written; false after the last row, or at a quote that is
  // never closed (fault() then says so).
  bool Next(std::vector<Text>* cells);

  size_t row() const { return row_; }    // of the row last read, from 1
  size_t line() const { return line_; }  // the line of the file it starts on, from 1
  // Whether cell `column` (from 0) of the row last read holds a line break within quotes.
  bool Broken(size_t column) const;
  const std::string& fault() const { return fault_; }
  size_t fault_column() const { return fault_column_; }  // from 1

 private:
  TextView text_;
  char16_t separator_;
  size_t at_ = 0;
  size_t row_ = 0;
  size_t line_ = 0;
  size_t next_line_ = 1;
  std::vector<size_t> broken_;  // the cells of the row last read that hold a line break
  std::string fault_;
  size_t fault_column_ = 0;
};

// The separator of a table, as its first rows that are not blank show it (outside
// quotes): of tab, semicolon and comma, the one that occurs as often in each of them, and
// of those the one that occurs most (on a tie the rarer in names: tab, then semicolon), as
// a name may hold one but a sheet's rows have the same number of cells; when none does,
// the one that occurs most. A tab in a UTF-16 text's first row, as spreadsheets save
// "Unicode Text"; a comma when none occurs.
char16_t GuessCellSeparator(TextView text, bool utf16);

}  // namespace dirloom
