/*
 * Decides at start-up whether to open the home page. The clock seeds a random source, and a draw
 * from 1 to 100 must come out 7. The page opened is the help page's "About" anchor, as a file
 * address built from its native path; with a Ui, a failure to open it is shown in a message.
 */
#include "app/form/home_page.h"

#include <ctime>
#include <string>

#include "app/companions.h"
#include "platform/native_path.h"

namespace dirloom {

long SecondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  // Runs from 0 at midnight to 86399 one second before the next midnight.
  return local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

Text FileUrl(const Text& native_path) {
  // "/" between names; a doubled separator (a root joined with a name) becomes one, except
  // the two that open a Windows network path ("\\server\share").
  constexpr bool kNetworkPaths = kNativeSeparator == u'\\';
  Text path;
  path.reserve(native_path.size());
  for (char16_t c : native_path) {
    if (c == kNativeSeparator) c = u'/';
    const bool doubled = c == u'/' && !path.empty() && path.back() == u'/';
    // On Windows, "\\server\share" keeps both leading slashes and gives "//server/share". On any
    // platform, "/srv//a" becomes "/srv/a".
    if (doubled && !(kNetworkPaths && path.size() == 1)) continue;
    path.push_back(c);
  }
  // "/srv/a" and "//server/share/a" have their root already; "C:/a" is given one.
  Text url = path.rfind(u"//", 0) == 0  ? u"file:"
             : path.rfind(u"/", 0) == 0 ? u"file://"
                                        : u"file:///";
  constexpr std::string_view kPlain = "-._~!$&'()*+,;=:@/";
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char byte : ToUtf8(path)) {
    const auto code = static_cast<unsigned char>(byte);
    const bool alphanumeric = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
                              (code >= '0' && code <= '9');
    // Any other byte, such as a space or each UTF-8 byte of a non-ASCII letter, becomes % and two
    // upper-case hex digits: "a b" gives "a%20b".
    if (alphanumeric || kPlain.find(byte) != std::string_view::npos) {
      url.push_back(code);
    } else {
      url.append(
          {u'%', static_cast<char16_t>(kHex[code >> 4]), static_cast<char16_t>(kHex[code & 0xF])});
    }
  }
  return url;
}

Text HomePageAddress(const Text& program_folder) {
  return FileUrl(HelpPagePath(program_folder)) + u"#About";
}

int DrawFrom1To100(RandomSource& random) {
  const double r = random.Next();
  // Next() is always below 1, so r * 100 truncates to 0 through 99. For example, r = 0.065 gives
  // 6, which is drawn as 7.
  return static_cast<int>(r * 100) + 1;
}

bool OpenHomePageAtRandom(RandomSource& random, long seconds_since_midnight, Shell& shell,
                          const Text& home_page, Ui* ui) {
  random.Seed(seconds_since_midnight);
  // With StdRandomSource, starts in the same second of the day always draw the same number.
  if (DrawFrom1To100(random) != 7) return false;
  if (ui != nullptr) {
    OpenOrTell(shell, *ui, u"the home page", home_page, Text());
  } else {
    shell.Open(home_page, Text());
  }
  return true;
}

}  // namespace dirloom
