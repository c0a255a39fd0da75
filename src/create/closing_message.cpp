#include "create/closing_message.h"

#include <algorithm>
#include <cstdint>

namespace dirloom {
namespace {

// A failed path or reason longer than this is shown by its two ends: a line of a megabyte
// would make a message no window can lay out or show.
constexpr size_t kMaxShownLength = 300;
constexpr size_t kShownHead = 200;
constexpr size_t kShownTail = 80;

// Writes an empty line, "N <one|many>:" and then at most `max` of the items, each by
// `show`, and how many more there are.
template <typename Items, typename Show>
void WriteGroup(const Items& items, const char16_t* one, const char16_t* many, size_t max,
                Show show, const std::function<void(const Text&)>& line) {
  line(Text());
  Text out = ToText(static_cast<long long>(items.size()));
  line(out.append(items.size() == 1 ? one : many));
  const size_t listed = std::min(items.size(), max);
  for (size_t i = 0; i < listed; ++i) {
    out.clear();
    show(items[i], out);
    line(out);
  }
  if (items.size() > listed) {
    out = u"and ";
    line(out.append(ToText(static_cast<long long>(items.size() - listed))).append(u" more."));
  }
}

}  // namespace

Text Shortened(Text text) {
  if (text.size() <= kMaxShownLength) return text;
  size_t head = kShownHead;
  if (IsLowSurrogate(text[head])) --head;  // keep a pair whole
  size_t tail = text.size() - kShownTail;
  if (IsLowSurrogate(text[tail])) ++tail;
  return text.substr(0, head) + u"\u2026" + text.substr(tail);
}

std::string QuotedUtf8(TextView line) {
  // Appended piece by piece, as below.
  std::string quoted = "\"";
  quoted.append(ToUtf8(QuotedLine(line))).push_back('"');
  return quoted;
}

void WriteDoneMessage(const FolderFailures& failures, const std::vector<Text>& unread_files,
                      ClosingMessageStyle style, const std::function<void(const Text&)>& line) {
  // Appended piece by piece: building "literal + text" temporaries trips a false
  // overlap warning of g++ 12 in optimised builds.
  line(u"Done.");
  const size_t max = style.whole ? SIZE_MAX : kMaxListedFailures;
  const auto shown = [&style](Text text) {
    return style.whole ? text : Shortened(std::move(text));
  };
  if (!failures.empty()) {
    WriteGroup(
        failures, u" folder could not be created:", u" folders could not be created:", max,
        [&](const FolderFailure& failure, Text& out) {
          out.append(failure.path.empty() ? Text(u"(empty path)") : shown(failure.path));
          out.append(u" (").append(shown(FromUtf8(failure.reason))).append(u")");
        },
        line);
  }
  if (!unread_files.empty()) {
    WriteGroup(
        unread_files, u" list file could not be read and gave no folders:",
        u" list files could not be read and gave no folders:", max,
        [&](const Text& file, Text& out) { out.append(shown(file)); }, line);
  }
}

Text DoneMessage(const FolderFailures& failures, const std::vector<Text>& unread_files,
                 ClosingMessageStyle style) {
  Text message;
  WriteDoneMessage(failures, unread_files, style, [&message](const Text& line) {
    if (!message.empty()) message.push_back(u'\r');
    message.append(line);
  });
  return message;
}

}  // namespace dirloom
