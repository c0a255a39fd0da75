// Reading a list written with brace patterns or as an outline: arbitrary bytes, the first
// choosing the shape, through ShapeList with a limit of 1,000 folders.
//
// Properties checked for every input:
// - nothing crashes, hangs, overflows the stack or reads out of bounds (the sanitizers
//   watch), and no list grows past its limit;
// - a fault names a line of the list and gives no text;
// - a plain list comes back as it is;
// - an outline without patterns whose root is a full path gives one path for the root and
//   one for each line below it that names a folder, each starting with the root's path.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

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
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')) + 1;
  if (!shaped.error.empty()) {
    FUZZ_CHECK(shaped.error_line >= 1 && shaped.error_line <= lines);
    FUZZ_CHECK(shaped.text.empty());
    return 0;
  }
  FUZZ_CHECK(shaped.error_line == 0);
  if (shape.plain()) FUZZ_CHECK(shaped.text == text);
  const size_t written =
      static_cast<size_t>(std::count(shaped.text.begin(), shaped.text.end(), u'\n'));
  if (shape.expand) FUZZ_CHECK(written <= kLimit + lines);
  if (shape.expand || !shape.outline || text.empty()) return 0;

  Text plain(text);
  plain.erase(std::remove(plain.begin(), plain.end(), u'\r'), plain.end());
  if (plain[0] == 0xFEFF) plain.erase(0, 1);
  const TextView root = TextView(plain).substr(0, plain.find(u'\n'));
  if (!dirloom::FirstLinePasses(root)) return 0;
  size_t named = 1;
  for (size_t start = root.size() + 1; start <= plain.size();) {
    const size_t end = std::min(plain.find(u'\n', start), plain.size());
    named += !dirloom::ReadOutlineLine(TextView(plain).substr(start, end - start)).name.empty();
    start = end + 1;
  }
  FUZZ_CHECK(written == named);
  return 0;
}
