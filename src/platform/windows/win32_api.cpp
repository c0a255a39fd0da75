/*
 * Widens text and adds an LF after each lone CR: "a\rb" becomes "a\r\nb", while "a\r\nb" stays.
 */
#include "platform/windows/win32_api.h"

namespace dirloom {

std::wstring WindowsLines(TextView text) {
  std::wstring lines;
  lines.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size(); ++i) {
    lines.push_back(static_cast<wchar_t>(text[i]));
    if (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')) lines.push_back(L'\n');
  }
  return lines;
}

}  // namespace dirloom
