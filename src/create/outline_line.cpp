/*
 * Takes one outline line apart into its indentation, the drawing that leads to a name, and the
 * name itself, and judges whether a name is one folder's. ReadOutlineLine first counts tabs and
 * columns across blanks and tree drawings. When a branch is drawn, the rest is read as a tree
 * program prints it. Otherwise the rest is read as Markdown: heading marks, bullets, task boxes
 * and numbered items, whose text then loses its links and emphasis. OutlineCarriesName combines
 * ReadOutlineLine and OutlineNameFault to tell whether a bare name reads back as itself, and
 * IsTreeReport spots the tree program's closing count line.
 */
#include "create/outline_line.h"

#include "create/closing_message.h"
#include "create/list_path.h"

namespace dirloom {
namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kEscape = 0x1B;
constexpr char16_t kHorizontal = 0x2500;  // ─
constexpr char16_t kVertical = 0x2502;    // │
constexpr char16_t kTee = 0x251C;         // ├
constexpr char16_t kCorner = 0x2514;      // └
constexpr TextView kLinkArrow = u" -> ";
constexpr TextView kErrorOpening = u"[error opening dir]";

bool IsBlank(char16_t c) { return c == u' ' || c == kNoBreakSpace; }
bool IsSpaceOrTab(char16_t c) { return IsBlank(c) || c == u'\t'; }
bool IsDash(char16_t c) { return c == u'-' || c == kHorizontal; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Letters and digits, and every character past ASCII: what "_" inside a word binds to.
bool IsWordUnit(char16_t c) {
  return IsDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x80;
}

TextView Trimmed(TextView text) {
  while (!text.empty() && IsSpaceOrTab(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpaceOrTab(text.back())) text.remove_suffix(1);
  return text;
}

// "[words](address)" keeps its words.
void DropLinks(Text* text) {
  // Each "[" pairs with the next "](" and the ")" after it; the brackets and the address go, the
  // words stay. "[Q1](q1.md)" loses "](q1.md)" and then "[", giving "Q1". The search resumes where
  // "[" stood, and the first "[" with no "](...)" after it ends the whole scan.
  for (size_t open = text->find(u'['); open != Text::npos; open = text->find(u'[', open)) {
    const size_t close = text->find(u"](", open + 1);
    const size_t end = close == Text::npos ? Text::npos : text->find(u')', close + 2);
    if (end == Text::npos) return;
    text->erase(close, end + 1 - close);
    text->erase(open, 1);
  }
}

// Emphasis goes around words: "**a**", "__a__", "~~a~~", "*a*", "_a_". A mark opens
// before a word and closes after one; "_" only at a word's ends, so snake_case stays.
void DropEmphasis(Text* text) {
  // Longer marks go first, so "**a**" loses its double stars as pairs rather than being read as
  // single ones.
  for (const TextView mark :
       {TextView(u"**"), TextView(u"__"), TextView(u"~~"), TextView(u"*"), TextView(u"_")}) {
    const bool underscore = mark[0] == u'_';
    size_t from = 0;
    while (true) {
      const size_t open = text->find(mark, from);
      if (open == Text::npos) break;
      const size_t inner = open + mark.size();
      // A mark opens only when a non-blank follows it and, for "_", no word unit comes before it.
      // The close is searched from inner + 1, so at least one character lies between the two
      // marks.
      const bool opens = inner < text->size() && !IsSpaceOrTab((*text)[inner]) &&
                         !(underscore && open > 0 && IsWordUnit((*text)[open - 1]));
      size_t close = opens ? text->find(mark, inner + 1) : Text::npos;
      while (close != Text::npos) {
        const size_t after = close + mark.size();
        // A mark closes only after a non-blank and, for "_", when no word unit follows it; in
        // "my_var_name" each "_" has word units on both sides, so none opens.
        const bool closes = !IsSpaceOrTab((*text)[close - 1]) &&
                            !(underscore && after < text->size() && IsWordUnit((*text)[after]));
        if (closes) break;
        close = text->find(mark, close + 1);
      }
      // An opener with no closer is skipped, and the search goes on past it.
      if (close == Text::npos) {
        from = inner;
        continue;
      }
      // The close is erased before the open, so its index is still right when it is used; from
      // then points just past the kept words. "**a**": open 0, close 3, giving "a" and from 1.
      text->erase(close, mark.size());
      text->erase(open, mark.size());
      from = close - mark.size();
    }
  }
}

// How many "#" open a Markdown heading at the start of `line`; 0 when none does.
size_t HeadingLevel(TextView line) {
  size_t marks = 0;
  while (marks < line.size() && line[marks] == u'#') ++marks;
  // One to six marks, then a blank, a tab or the line's end: "## a" gives 2, while "#a" and
  // "#######" give 0.
  if (marks == 0 || marks > 6) return 0;
  return marks == line.size() || IsSpaceOrTab(line[marks]) ? marks : 0;
}

// The length of a numbered item's number and mark ("12. ", "3) "), or 0.
size_t NumberedItem(TextView text) {
  size_t digits = 0;
  while (digits < text.size() && digits < 10 && IsDigit(text[digits])) ++digits;
  // Up to ten digits, then "." or ")", then a blank or tab, which must be present: "12. a" gives
  // 4, and "1." alone gives 0.
  const bool marked = digits > 0 && digits + 1 < text.size() &&
                      (text[digits] == u'.' || text[digits] == u')') &&
                      IsSpaceOrTab(text[digits + 1]);
  return marked ? digits + 2 : 0;
}

}  // namespace

OutlineLine ReadOutlineLine(TextView line) {
  OutlineLine result;
  // The line is still read after this fault, so a name comes out beside it; only the error-opening
  // fault below replaces it.
  if (line.find(kEscape) != TextView::npos) {
    result.fault =
        "it holds colour codes (\\x1b[...): write the tree without colours (run tree "
        "without -C)";
  }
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
      // A branch: its corner and the run of dashes that leads to the name, which begins
      // after the blanks that follow, whatever it looks like.
      for (++at, ++result.columns; at < line.size() && IsDash(line[at]); ++at) ++result.columns;
      // Every character of the drawing counts as a column: "│   ├── a" gives 4 for "│   " and 4
      // for "├── ", so 8 columns and the name "a"; "|-- src" gives 4.
      for (; at < line.size() && IsBlank(line[at]); ++at) ++result.columns;
      result.drawn = true;
      break;
    } else {
      // Any other character starts the text, so indentation is only the leading run.
      break;
    }
  }
  TextView text = Trimmed(line.substr(at));
  bool markdown = false;
  if (result.drawn) {
    // The marker must follow some text. Its fault replaces a colour-code fault, and the marker
    // stays in the name.
    if (text.size() > kErrorOpening.size() &&
        text.substr(text.size() - kErrorOpening.size()) == kErrorOpening) {
      result.fault = "the tree program could not open this folder (" + ToUtf8(kErrorOpening) +
                     "), so what it holds is missing from the list";
    }
    // Only the first " -> " splits the text; the name is whatever comes before it.
    const size_t arrow = text.find(kLinkArrow);
    if (arrow != TextView::npos) text = Trimmed(text.substr(0, arrow));  // a link
  } else if (result.tabs == 0 && result.columns == 0 && HeadingLevel(text) > 0) {
    result.heading = HeadingLevel(text);
    text = Trimmed(text.substr(result.heading));
    // A closing run of "#" after a blank is no part of the heading's text.
    size_t end = text.size();
    while (end > 0 && text[end - 1] == u'#') --end;
    // A closing run of "#" is dropped only after a blank: "## Reports ##" gives "Reports", "# C#"
    // keeps "C#", and "## ##" leaves an empty name.
    if (end == 0 || IsSpaceOrTab(text[end - 1])) text = Trimmed(text.substr(0, end));
    markdown = true;
  } else if (text.size() >= 2 && (text[0] == u'-' || text[0] == u'*' || text[0] == u'+') &&
             IsSpaceOrTab(text[1])) {
    // Unlike headings, bullets are taken at any indentation.
    text = Trimmed(text.substr(2));  // a bullet
    // A task box is "[ ]", "[x]" or "[X]", followed by a blank or the end of the text.
    if (text.size() >= 3 && text[0] == u'[' && text[2] == u']' &&
        (text[1] == u' ' || text[1] == u'x' || text[1] == u'X') &&
        (text.size() == 3 || IsSpaceOrTab(text[3]))) {
      text = Trimmed(text.substr(3));  // a task box
    }
    markdown = true;
  } else {
    // A numbered item keeps its number in the name; the number only turns on the Markdown cleanup.
    markdown = NumberedItem(text) > 0;
  }
  result.name = Text(text);
  if (markdown) {
    DropLinks(&result.name);
    DropEmphasis(&result.name);
    // The text is trimmed again, since dropping marks can leave blanks at the ends.
    result.name = Text(Trimmed(result.name));
  }
  // One closing separator is no part of the name, as in a plain list ("tree -F" writes it).
  if (result.name.size() > 1 && IsSeparator(result.name.back())) result.name.pop_back();
  return result;
}

std::string OutlineNameFault(TextView name, NameSource source) {
  const bool cell = source == NameSource::kTableCell;
  if (name == u"." || name == u"..") {
    return QuotedUtf8(name).append(cell ? " names no new folder"
                                        : " names no new folder below the line above");
  }
  const char* const one_folder =
      cell ? ", but a cell of a table names one folder"
           : ", but below its first line an outline names one folder a line";
  // A drive is a non-digit, then ":", either alone or followed by a separator: "C:" and "C:\x" are
  // full paths, while "1:" is not.
  const bool drive = name.size() >= 2 && name[1] == u':' && !IsDigit(name[0]);
  if ((!name.empty() && IsSeparator(name[0])) ||
      (drive && (name.size() == 2 || IsSeparator(name[2])))) {
    return QuotedUtf8(name).append(" is a full path").append(one_folder);
  }
  // A "\" or a "/" anywhere is caught on every system, not only the system's own separator.
  if (name.find_first_of(u"\\/") != TextView::npos) {
    return QuotedUtf8(name).append(" holds a separator (\\ or /)").append(one_folder);
  }
  return {};
}

bool OutlineCarriesName(TextView name) {
  // The name carries itself only when reading it as an unindented line changes nothing: "- a" and
  // "a/" both give "a", and " a" counts a column, so all three fail.
  const OutlineLine read = ReadOutlineLine(name);
  return read.tabs == 0 && read.columns == 0 && !read.drawn && read.heading == 0 &&
         read.fault.empty() && read.name == name && OutlineNameFault(name).empty();
}

bool IsTreeReport(TextView line) {
  // A count, then the words, and the same again for files: "3 directories, 40 files".
  const auto counted = [&line](TextView one, TextView many) {
    // The lambda takes the digits, one space, and the word up to a comma, then leaves line at
    // whatever follows that word: "1 directory, 3 files" leaves ", 3 files", and the second call
    // leaves nothing.
    size_t digits = 0;
    while (digits < line.size() && IsDigit(line[digits])) ++digits;
    if (digits == 0 || digits == line.size() || line[digits] != u' ') return false;
    const TextView rest = line.substr(digits + 1);
    const TextView word = rest.substr(0, rest.find(u','));
    if (word != one && word != many) return false;
    line = rest.substr(word.size());
    return true;
  };
  // Blanks around the report are allowed. After the directory count, anything other than ", " and
  // a file count rejects the line.
  line = Trimmed(line);
  if (!counted(u"directory", u"directories")) return false;
  if (line.empty()) return true;
  if (line.substr(0, 2) != u", ") return false;
  line.remove_prefix(2);
  return counted(u"file", u"files") && line.empty();
}

}  // namespace dirloom
