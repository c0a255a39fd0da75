#include "filelist/list_rules.h"

#include "platform/file_queries.h"

namespace dirloom {

bool HasBadFileName(FileSystem& fs, const Text& path) { return !FileExists(fs, path); }

Text RefusalMessage(const Text& path, const std::string& reason) {
  Text message = path + u"\r\rwas not added because it has bad characters in the filename.";
  if (!reason.empty()) message.append(u"\r\rThe system says: ").append(FromUtf8(reason));
  return message;
}

void ShowRefusal(Ui& ui, const Text& path, const std::string& reason) {
  ui.MessageBox(RefusalMessage(path, reason), MessageKind::kNotice);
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
