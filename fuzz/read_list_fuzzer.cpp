// Reading a folder-list file: arbitrary bytes through DecodeListBytes, the reading pass
// (CollectPaths with its first-line check) and the cleaning of every collected path.
//
// Properties checked for every input:
// - nothing crashes, hangs or reads out of bounds (the sanitizers watch);
// - UTF-16 input (first byte FF or FE) decodes to exactly half as many units as bytes;
//   anything else decodes to at most one unit per byte and at least one per three, and
//   keeps every NUL byte as a U+0000 (nothing is cut short at a NUL);
// - plain ASCII decodes to the same characters;
// - an empty text is "missing"; otherwise the verdict follows ListFirstLinePasses on line 0;
// - a file that fails the check adds no path;
// - collected paths hold no carriage return or line feed and together are no longer than
//   the text;
// - a cleaned path holds none of / ? < > ' ", has no space at either end, is no longer than
//   what it came from, and cleaning it again changes nothing.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "create/read_text_file.h"
#include "create/reading_pass.h"
#include "fuzz_check.h"

namespace {

using dirloom::Text;
using dirloom::TextView;

void CheckDecoded(std::string_view bytes, const Text& text) {
  if (bytes.empty()) {
    FUZZ_CHECK(text.empty());
    return;
  }
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first == 0xFF || first == 0xFE) {
    FUZZ_CHECK(text.size() == bytes.size() / 2);
    return;
  }
  FUZZ_CHECK(text.size() <= bytes.size());
  FUZZ_CHECK(text.size() >= (bytes.size() + 2) / 3);
  size_t nul_bytes = 0;
  bool ascii = true;
  for (const char c : bytes) {
    nul_bytes += c == '\0';
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  }
  size_t nul_units = 0;
  for (const char16_t c : text) nul_units += c == u'\0';
  FUZZ_CHECK(nul_units == nul_bytes);
  if (ascii) FUZZ_CHECK(text == Text(bytes.begin(), bytes.end()));
}

// A line ends at a line feed or a carriage return, which no line holds.
Text FirstLineOf(TextView text) { return Text(text.substr(0, text.find_first_of(u"\r\n"))); }

void CheckCleaned(TextView collected, const Text& clean) {
  FUZZ_CHECK(clean.size() <= collected.size());
  FUZZ_CHECK(clean.find_first_of(u"/?<>'\"") == Text::npos);
  FUZZ_CHECK(clean.empty() || (clean.front() != u' ' && clean.back() != u' '));
  FUZZ_CHECK(dirloom::CleanPath(clean) == clean);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Text text = dirloom::DecodeListBytes(bytes);
  CheckDecoded(bytes, text);

  std::vector<Text> collected;
  const dirloom::FirstLine verdict = dirloom::CollectPaths(text, &collected);
  if (text.empty()) {
    FUZZ_CHECK(verdict == dirloom::FirstLine::kMissing);
  } else {
    const bool passes = dirloom::ListFirstLinePasses(FirstLineOf(text));
    FUZZ_CHECK(verdict == (passes ? dirloom::FirstLine::kPasses : dirloom::FirstLine::kFails));
  }
  if (verdict != dirloom::FirstLine::kPasses) FUZZ_CHECK(collected.empty());

  size_t total = 0;
  for (const Text& path : collected) {
    FUZZ_CHECK(path.find_first_of(u"\r\n") == Text::npos);
    total += path.size();
    CheckCleaned(path, dirloom::CleanPath(path));
  }
  FUZZ_CHECK(total <= text.size());
  return 0;
}
