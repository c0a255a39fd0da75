// Micro-benchmarks of the core's hot helpers: reading a list's bytes into paths, the root
// fix of joined paths and file-name pattern matching.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "create/read_text_file.h"
#include "create/reading_pass.h"
#include "filelist/list_rules.h"
#include "platform/pattern.h"
#include "platform/text.h"

namespace dirloom {
namespace {

// About 4 MB of list: 100,000 lines such as "/srv/projects/dir03/sub042/leaf007".
// `accent` puts one non-ASCII letter in every line, so the bytes are not plain ASCII.
Text ListText(bool accent) {
  Text text;
  for (int i = 0; i < 100000; ++i) {
    text += u"/srv/projects/dir" + ToText(i / 10000) + u"/sub" + ToText(i / 100 % 100) +
            (accent ? u"/caf\u00e9" : u"/leaf") + ToText(i % 100) + u"\r\n";
  }
  return text;
}

std::string Utf16LowFirst(const Text& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::string Windows1252(const Text& text) {
  std::string bytes;
  for (const char16_t c : text) bytes.push_back(static_cast<char>(c));  // all below 0x100
  return bytes;
}

void DecodeAndCollect(benchmark::State& state, const std::string& bytes) {
  size_t paths = 0;
  for (auto _ : state) {
    PathList collected;  // as the creation run collects
    CollectPaths(DecodeListBytes(bytes), &collected);
    paths = collected.size();
    benchmark::DoNotOptimize(collected[0].data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["paths"] = static_cast<double>(paths);
}

void BM_DecodeAndCollectUtf8(benchmark::State& state) {
  DecodeAndCollect(state, ToUtf8(ListText(/*accent=*/true)));
}
BENCHMARK(BM_DecodeAndCollectUtf8)->Unit(benchmark::kMillisecond);

void BM_DecodeAndCollectUtf16(benchmark::State& state) {
  DecodeAndCollect(state, Utf16LowFirst(ListText(/*accent=*/true)));
}
BENCHMARK(BM_DecodeAndCollectUtf16)->Unit(benchmark::kMillisecond);

void BM_DecodeAndCollectAnsi(benchmark::State& state) {
  DecodeAndCollect(state, Windows1252(ListText(/*accent=*/true)));
}
BENCHMARK(BM_DecodeAndCollectAnsi)->Unit(benchmark::kMillisecond);

void BM_DecodeAndCollectAscii(benchmark::State& state) {
  DecodeAndCollect(state, ToUtf8(ListText(/*accent=*/false)));
}
BENCHMARK(BM_DecodeAndCollectAscii)->Unit(benchmark::kMillisecond);

void BM_RootFix(benchmark::State& state) {
  // A root folder joined with "/" + name, as the folder scan builds its entries.
  const Text path = u"//home/user/projects/lists/folders-for-the-new-year.txt";
  for (auto _ : state) benchmark::DoNotOptimize(RootFix(path));
}
BENCHMARK(BM_RootFix);

void BM_MatchesPatternExtension(benchmark::State& state) {
  const Text names[] = {u"notes.txt", u"REPORT.TXT", u"archive.txt.bak", u"backup.txt~",
                        u"image.png", u"a.b.c.txt",  u"\u00dcbung.Txt",  u"plain"};
  for (auto _ : state) {
    for (const Text& name : names) benchmark::DoNotOptimize(MatchesPattern(name, u"*.txt"));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * std::size(names)));
}
BENCHMARK(BM_MatchesPatternExtension);

void BM_MatchesPatternBacktracking(benchmark::State& state) {
  // Many near misses for the one star to back up over.
  const Text name(200, u'a');
  for (auto _ : state) benchmark::DoNotOptimize(MatchesPattern(name, u"*a?b"));
}
BENCHMARK(BM_MatchesPatternBacktracking);

}  // namespace
}  // namespace dirloom
