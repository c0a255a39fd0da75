// Reading a list written as a table: arbitrary bytes, the first choosing the separator,
// the header and the columns taken, through ShapeList with a limit of 1,000 folders.
//
// Properties checked for every input:
// - nothing crashes, hangs or reads out of bounds (the sanitizers watch);
// - a fault names a line of the file, a row and a column, and gives no text;
// - otherwise the text is the root, then at most one path a row, each below the root and
//   each name in it one folder as the run will clean it: no separator, no line break, none
//   of the characters the run removes, no spaces around, not "." or "..".

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "create/list_shape.h"
#include "create/read_text_file.h"
#include "fuzz_check.h"

namespace {

using dirloom::Text;
using dirloom::TextView;

constexpr uint64_t kLimit = 1000;
constexpr char16_t kSeparators[] = {0, u',', u';', u'\t'};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  dirloom::TableShape table{u"C:\\R", kSeparators[data[0] & 3], (data[0] & 4) != 0, {}};
  if (data[0] & 8) table.columns = {2, 1};
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const Text text = dirloom::DecodeListBytes(bytes);
  const bool utf16 = !bytes.empty() && (bytes[0] == '\xFE' || bytes[0] == '\xFF');
  const dirloom::ShapedList shaped =
      dirloom::ShapeList(text, dirloom::ListShape{false, false, table}, kLimit, utf16);
  size_t lines = 1;  // as the reading pass counts them: CR LF is one line end
  for (size_t i = 0; i < text.size(); ++i) {
    lines +=
        text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'));
  }
  if (!shaped.error.empty()) {
    FUZZ_CHECK(shaped.error_line >= 1 && shaped.error_line <= lines);
    FUZZ_CHECK(shaped.error.rfind("row ", 0) == 0);
    FUZZ_CHECK(shaped.error.find(", column ") != std::string::npos);
    FUZZ_CHECK(shaped.text.empty());
    return 0;
  }
  FUZZ_CHECK(!shaped.not_a_list);
  if (text.empty()) return 0;
  const TextView written = shaped.text;
  FUZZ_CHECK(written.rfind(u"C:\\R\n", 0) == 0);
  size_t paths = 0;
  for (size_t start = 5; start < written.size(); ++paths) {
    const size_t end = written.find(u'\n', start);
    FUZZ_CHECK(end != TextView::npos);
    const TextView path = written.substr(start, end - start);
    FUZZ_CHECK(path.rfind(u"C:\\R\\", 0) == 0);
    for (size_t name = 5; name <= path.size();) {
      const size_t stop = std::min(path.find(u'\\', name), path.size());
      const TextView folder = path.substr(name, stop - name);
      FUZZ_CHECK(!folder.empty() && folder != u"." && folder != u"..");
      FUZZ_CHECK(folder.find_first_of(u"/\r\n?<>'\"") == TextView::npos);
      FUZZ_CHECK(folder.front() != u' ' && folder.back() != u' ');
      name = stop + 1;
    }
    start = end + 1;
  }
  FUZZ_CHECK(paths < kLimit && paths <= lines);
  return 0;
}
