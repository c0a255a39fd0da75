#include "filelist/list_rules.h"

namespace dirloom {

bool HasBadFileName(FileSystem& fs, const Text& path) { return !fs.Stat(path).has_value(); }

Text RefusalMessage(const Text& path) {
  return path + u"\r\rwas not added because it has bad characters in the filename.";
}

void ShowRefusal(Ui& ui, const Text& path) { ui.MessageBox(RefusalMessage(path), kStyleOk); }

Text RootFix(Text path) {
#ifdef _WIN32
  constexpr TextView kDoubled = u":\\\\";
  constexpr TextView kSingle = u":\\";
#else
  constexpr TextView kDoubled = u"//";
  constexpr TextView kSingle = u"/";
#endif
  // One left-to-right pass; what a replacement leaves behind is not scanned again.
  Text fixed;
  fixed.reserve(path.size());
  size_t start = 0;
  while (true) {
    const size_t found = path.find(kDoubled, start);
    if (found == Text::npos) break;
    fixed.append(path, start, found - start).append(kSingle);
    start = found + kDoubled.size();
  }
  fixed.append(path, start);
  return fixed;
}

}  // namespace dirloom
