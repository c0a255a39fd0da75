#include "filelist/list_rules.h"

#include "platform/file_queries.h"

namespace dirloom {

bool HasBadFileName(FileSystem& fs, const Text& path) { return !FileExists(fs, path); }

Text RefusalMessage(const Text& path) {
  return path + u"\r\rwas not added because it has bad characters in the filename.";
}

void ShowRefusal(Ui& ui, const Text& path) {
  ui.MessageBox(RefusalMessage(path), MessageKind::kNotice);
}

Text RootFix(Text path) {
#ifdef _WIN32
  constexpr TextView kDoubled = u":\\\\";
  constexpr TextView kSingle = u":\\";
#else
  constexpr TextView kDoubled = u"//";
  constexpr TextView kSingle = u"/";
#endif
  // Nearly every path needs no repair: hand it back without a copy.
  size_t start = path.find(kDoubled);
  if (start == Text::npos) return path;
  // One left-to-right pass; what a replacement leaves behind is not scanned again.
  Text fixed;
  fixed.reserve(path.size());
  fixed.append(path, 0, start);
  while (start != Text::npos) {
    fixed.append(kSingle);
    const size_t after = start + kDoubled.size();
    start = path.find(kDoubled, after);
    fixed.append(path, after, (start == Text::npos ? path.size() : start) - after);
  }
  return fixed;
}

}  // namespace dirloom
