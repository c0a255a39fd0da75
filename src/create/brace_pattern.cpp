/*
 * Parser turns a line into a tree of Sequences, each a list of Pieces that are plain text, a
 * choice among Sequences, or a Range. CountOf walks the tree and adds up texts and units with
 * capped arithmetic, without building any text. ExpandInto builds the texts instead, crossing each
 * piece's values with every text so far, left to right. A group whose inside is neither several
 * alternatives nor a valid range goes back into the text with its braces. Parser keeps only the
 * first error, and ExpandBraces returns the line unchanged when there is one.
 */
#include "create/brace_pattern.h"

#include <algorithm>
#include <cstdlib>

namespace dirloom {
namespace {

// An 18-digit end is below 10^18, so even last minus first across a negative and a positive end
// stays under 2·10^18, well inside int64_t.
constexpr size_t kMaxRangeDigits = 18;  // every range then fits a 64-bit number
constexpr size_t kMaxNesting = 100;     // groups within groups: deeper would use up the stack

// {first..last..step} over numbers or letters.
struct Range {
  bool letters = false;
  int64_t first = 0;
  int64_t last = 0;
  int64_t step = 1;  // positive; the direction is first to last
  size_t width = 0;  // zero-padded to this many characters, sign included

  // For example, {10..1..3} has span 9, 9/3 + 1 = 4 values (10, 7, 4, 1), and {1..10..4} has 9/4 +
  // 1 = 3 (1, 5, 9): the last end is only reached when the step lands on it.
  uint64_t Count() const {
    const uint64_t span = static_cast<uint64_t>(first < last ? last - first : first - last);
    return span / static_cast<uint64_t>(step) + 1;
  }
  // Digits are collected lowest first, zero-padded, given their sign, then reversed. For example,
  // -5 at width 3 gives "5", then "50", then "50-", then "-05"; the width counts the sign.
  Text At(uint64_t index) const {
    const int64_t offset = static_cast<int64_t>(index) * step;
    const int64_t value = first <= last ? first + offset : first - offset;
    // A letter range stores character codes, so the value is the character itself.
    if (letters) return Text(1, static_cast<char16_t>(value));
    Text digits;
    for (uint64_t rest = static_cast<uint64_t>(value < 0 ? -value : value);; rest /= 10) {
      digits.push_back(static_cast<char16_t>(u'0' + rest % 10));
      if (rest < 10) break;
    }
    const size_t sign = value < 0 ? 1 : 0;
    if (digits.size() + sign < width) digits.append(width - sign - digits.size(), u'0');
    if (sign != 0) digits.push_back(u'-');
    std::reverse(digits.begin(), digits.end());
    return digits;
  }
};

struct Sequence;

// One piece of a sequence: plain text, a choice among alternatives, or a range.
struct Piece {
  Text text;
  std::vector<Sequence> alternatives;  // a choice when not empty
  bool is_range = false;
  Range range;
};

struct Sequence {
  std::vector<Piece> pieces;

  // Consecutive text joins the last text piece, so a group's inside that is only text stays a
  // single piece, which ParseGroup's range test needs.
  void AddText(TextView text) {
    if (pieces.empty() || !pieces.back().alternatives.empty() || pieces.back().is_range) {
      pieces.emplace_back();
    }
    pieces.back().text.append(text);
  }
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A whole number of optional sign and digits; false when `text` is none.
bool ParseNumber(TextView text, int64_t* value, bool* padded, std::string* error) {
  // A lone "-" or any non-digit means this is no number. A number that is too long still returns
  // true, with `error` set, so it counts as a range that cannot be used.
  const size_t sign = !text.empty() && text[0] == u'-' ? 1 : 0;
  if (text.size() == sign || !std::all_of(text.begin() + sign, text.end(), IsDigit)) return false;
  if (text.size() - sign > kMaxRangeDigits) {
    *error = "has a number of more than " + std::to_string(kMaxRangeDigits) + " digits";
    return true;
  }
  *value = 0;
  // With at most 18 digits this cannot overflow. Padding means a leading zero after the sign
  // ("007", "-05"), never a lone "0".
  for (size_t i = sign; i < text.size(); ++i) *value = *value * 10 + (text[i] - u'0');
  if (sign != 0) *value = -*value;
  *padded = text.size() - sign > 1 && text[sign] == u'0';
  return true;
}

// Whether the inside of a group is a range; `error` says why that range cannot be used.
bool ParseRange(TextView inside, Range* range, std::string* error) {
  std::vector<TextView> parts;
  for (size_t start = 0;;) {
    const size_t dots = inside.find(u"..", start);
    // The inside is split at each "..": "1..10..2" gives three parts, and "Maths" gives one, which
    // is no range.
    parts.push_back(inside.substr(start, dots == TextView::npos ? dots : dots - start));
    if (dots == TextView::npos) break;
    start = dots + 2;
  }
  if (parts.size() != 2 && parts.size() != 3) return false;
  bool padded[2] = {false, false};
  // The step's padding goes into padded[0], which is overwritten below, so a padded step widens
  // nothing.
  if (parts.size() == 3 && !ParseNumber(parts[2], &range->step, &padded[0], error)) return false;
  if (parts[0].size() == 1 && parts[1].size() == 1 && IsLetter(parts[0][0]) &&
      IsLetter(parts[1][0])) {
    // Between the cases lie characters that are no letters ("[", "^", "_" among them).
    if (error->empty() && (parts[0][0] <= u'Z') != (parts[1][0] <= u'Z')) {
      *error = "mixes capital and small letters: a letter range stays within one case";
    }
    range->letters = true;
    range->first = parts[0][0];
    range->last = parts[1][0];
  } else if (!ParseNumber(parts[0], &range->first, &padded[0], error) ||
             !ParseNumber(parts[1], &range->last, &padded[1], error)) {
    return false;
  } else if (padded[0] || padded[1]) {
    // The width is the longer written end: {001..120} gives 3 and every value has 3 characters.
    range->width = std::max(parts[0].size(), parts[1].size());
  }
  if (error->empty() && range->step == 0) *error = "steps by 0";
  // Only the size of the step counts: {1..5..-2} runs as {1..5..2}, and the direction comes from
  // first and last.
  if (range->step < 0) range->step = -range->step;
  return true;
}

class Parser {
 public:
  explicit Parser(TextView line) : line_(line) {}

  Sequence Parse(std::string* error) {
    Sequence sequence = ParseSequence(false);
    // The top level stops only at the end, at an error, or at a "}", so anything left over is a
    // stray "}".
    if (error_.empty() && at_ < line_.size()) {
      Fail("the \"}\" at column " + std::to_string(at_ + 1) + " closes no \"{\"");
    }
    *error = error_;
    return sequence;
  }

 private:
  // Reads up to the line's end or, inside a group, up to its next "," or "}".
  Sequence ParseSequence(bool in_group) {
    Sequence sequence;
    while (at_ < line_.size() && error_.empty()) {
      const char16_t c = line_[at_];
      if (c == u'{') {
        // ParseGroup consumes everything up to and including the group's closing brace.
        ParseGroup(&sequence);
      } else if (c == u'}' || (in_group && c == u',')) {
        break;
      } else {
        sequence.AddText(line_.substr(at_++, 1));
      }
    }
    return sequence;
  }

  void ParseGroup(Sequence* into) {
    const size_t open = at_++;
    // depth_ is not lowered on the failing paths, but any failure ends the parse.
    if (++depth_ > kMaxNesting) {
      return Fail("the \"{\" at column " + std::to_string(open + 1) + " is nested more than " +
                  std::to_string(kMaxNesting) + " deep");
    }
    std::vector<Sequence> alternatives;
    while (error_.empty()) {
      alternatives.push_back(ParseSequence(true));
      if (!error_.empty()) return;
      if (at_ == line_.size()) {
        return Fail("the \"{\" at column " + std::to_string(open + 1) + " is never closed");
      }
      // A "," moves on to the next alternative, and a "}" ends the group.
      if (line_[at_++] == u'}') break;
    }
    --depth_;
    // The group exactly as written, from "{" through "}", for the error message.
    const TextView written = line_.substr(open, at_ - open);
    // Two or more alternatives, as in {a,b}, always make a choice, even if one of them looks like
    // a range.
    if (alternatives.size() > 1) {
      into->pieces.emplace_back().alternatives = std::move(alternatives);
      return;
    }
    Sequence& inside = alternatives[0];
    Range range;
    std::string problem;
    // Only a group holding a single text piece can be a range. An empty {} has no pieces and stays
    // as "{}".
    const bool plain = inside.pieces.size() == 1 && inside.pieces[0].alternatives.empty() &&
                       !inside.pieces[0].is_range;
    if (plain && ParseRange(inside.pieces[0].text, &range, &problem)) {
      if (!problem.empty()) {
        return Fail(std::string("the \"").append(ToUtf8(written)) + "\" at column " +
                    std::to_string(open + 1) + " " + problem);
      }
      Piece& piece = into->pieces.emplace_back();
      piece.is_range = true;
      piece.range = range;
      return;
    }
    // No pattern: the braces stay, and what they hold still expands.
    into->AddText(u"{");
    for (Piece& piece : inside.pieces) {
      if (piece.alternatives.empty() && !piece.is_range) {
        into->AddText(piece.text);
      } else {
        into->pieces.push_back(std::move(piece));
      }
    }
    into->AddText(u"}");
  }

  void Fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
  }

  TextView line_;
  size_t at_ = 0;
  size_t depth_ = 0;
  std::string error_;
};

BraceCount CountOf(const Sequence& sequence);

BraceCount CountOf(const Piece& piece) {
  if (piece.is_range) {
    const uint64_t count = std::min(piece.range.Count(), kBraceCountCap);
    // No value between the ends is longer than the longer end.
    const uint64_t longest = std::max(piece.range.At(0).size(), piece.range.At(count - 1).size());
    // The units are count times the longest value, an upper bound on the real total.
    return {count, MultiplyCounts(count, longest)};
  }
  if (piece.alternatives.empty()) return {1, piece.text.size()};
  BraceCount count;
  for (const Sequence& alternative : piece.alternatives) {
    const BraceCount more = CountOf(alternative);
    // The alternatives' texts and units add up.
    count = {AddCounts(count.texts, more.texts), AddCounts(count.units, more.units)};
  }
  return count;
}

BraceCount CountOf(const Sequence& sequence) {
  // The count starts from one empty text. For example, "x{a,bc}" goes from {1,1} after "x" to
  // texts 2 and units 1·2 + 1·3 = 5, which is "xa" plus "xbc".
  BraceCount count{1, 0};
  for (const Piece& piece : sequence.pieces) {
    // Every text so far goes with every text of the piece.
    const BraceCount more = CountOf(piece);
    count = {MultiplyCounts(count.texts, more.texts),
             AddCounts(MultiplyCounts(count.units, more.texts),
                       MultiplyCounts(count.texts, more.units))};
  }
  return count;
}

void ExpandInto(const Sequence& sequence, std::vector<Text>* out);

std::vector<Text> ValuesOf(const Piece& piece) {
  std::vector<Text> values;
  if (piece.is_range) {
    const uint64_t count = piece.range.Count();
    values.reserve(count);
    for (uint64_t i = 0; i < count; ++i) values.push_back(piece.range.At(i));
  } else if (piece.alternatives.empty()) {
    values.push_back(piece.text);
  } else {
    for (const Sequence& alternative : piece.alternatives) ExpandInto(alternative, &values);
  }
  return values;
}

void ExpandInto(const Sequence& sequence, std::vector<Text>* out) {
  // One empty text to start, so the first piece's values are taken as they are.
  std::vector<Text> texts(1);
  for (const Piece& piece : sequence.pieces) {
    const std::vector<Text> values = ValuesOf(piece);
    std::vector<Text> longer;
    // The product can be huge, which is why callers must count the line first.
    longer.reserve(texts.size() * values.size());
    for (const Text& text : texts) {
      for (const Text& value : values) longer.push_back(text + value);
    }
    texts.swap(longer);
  }
  out->insert(out->end(), std::make_move_iterator(texts.begin()),
              std::make_move_iterator(texts.end()));
}

}  // namespace

uint64_t MultiplyCounts(uint64_t a, uint64_t b) {
  // b > cap / a holds whenever a·b would pass the cap or overflow, so the product is never formed
  // then. Zero times anything gives zero.
  if (a != 0 && b > kBraceCountCap / a) return kBraceCountCap;
  return std::min(a * b, kBraceCountCap);
}

// Both counts are at most 2^62, so the sum, at most 2^63, fits in uint64_t before the cap.
uint64_t AddCounts(uint64_t a, uint64_t b) { return std::min(a + b, kBraceCountCap); }

BraceCount CountBraceExpansions(TextView line, std::string* error) {
  // A line without braces stands for itself alone, with no parsing.
  if (line.find_first_of(u"{}") == TextView::npos) return {1, line.size()};
  const Sequence sequence = Parser(line).Parse(error);
  // A line that cannot be read counts as zero texts.
  return error->empty() ? CountOf(sequence) : BraceCount{};
}

std::vector<Text> ExpandBraces(TextView line) {
  if (line.find_first_of(u"{}") == TextView::npos) return {Text(line)};
  std::string error;
  const Sequence sequence = Parser(line).Parse(&error);
  // An unreadable line expands to itself unchanged.
  if (!error.empty()) return {Text(line)};
  std::vector<Text> texts;
  ExpandInto(sequence, &texts);
  return texts;
}

}  // namespace dirloom
