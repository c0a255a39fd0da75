// Reading a list written with brace patterns or as an outline: arbitrary bytes, the first
// choosing the shape, through ShapeList with a limit of 1,000 folders.
//
// Properties checked for every input:
// - nothing crashes, hangs, overflows the stack or reads out of bounds (the sanitizers
//   watch), and no list grows past its limit;
// - a fault names a line of the list and gives no text;
// - a plain list comes back as it is;
// - an outline without patterns whose root is a full path gives one path for the root and
//   one for each line below it that names a folder; one whose root is not is no list.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "create/list_shape.h"
#include "create/outline_line.h"
#include "create/read_text_file.h"
#include "create/reading_pass.h"
#include "fuzz_check.h"

namespace {

using dirloom::Text;
using dirloom::TextView;

constexpr uint64_t kLimit = 1000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const dirloom::ListShape shape{(data[0] & 1) != 0, (data[0] & 2) != 0, {}};
  const Text text =
      dirloom::DecodeListBytes(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const dirloom::ShapedList shaped = dirloom::ShapeList(text, shape, kLimit);
  const TextView body = TextView(text).substr(!text.empty() && text[0] == 0xFEFF ? 1 : 0);
  const std::vector<TextView> lines = dirloom::SplitListLines(body);
  if (!shaped.error.empty()) {
    FUZZ_CHECK(shaped.error_line >= 1 && shaped.error_line <= lines.size());
    FUZZ_CHECK(shaped.text.empty());
    return 0;
  }
  FUZZ_CHECK(shaped.error_line == 0);
  if (shape.plain()) FUZZ_CHECK(shaped.text == text);
  const size_t written =
      static_cast<size_t>(std::count(shaped.text.begin(), shaped.text.end(), u'\n'));
  if (shape.expand) FUZZ_CHECK(written <= kLimit + lines.size());
  if (shape.expand || !shape.outline || text.empty()) return 0;

  // A root that is no full path makes no list at all.
  FUZZ_CHECK(shaped.not_a_list == !dirloom::ListFirstLinePasses(lines[0]));
  if (shaped.not_a_list) {
    FUZZ_CHECK(shaped.text.empty());
    return 0;
  }
  // The tree program's closing count after a blank line names no folder.
  size_t end = lines.size();
  while (end > 0 && dirloom::IsBlankLine(lines[end - 1])) --end;
  if (end >= 3 && dirloom::IsTreeReport(lines[end - 1]) && dirloom::IsBlankLine(lines[end - 2])) {
    --end;
  } else {
    end = lines.size();
  }
  size_t named = 1;
  for (size_t i = 1; i < end; ++i) named += !dirloom::ReadOutlineLine(lines[i]).name.empty();
  FUZZ_CHECK(written == named);
  return 0;
}
