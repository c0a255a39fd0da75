#include "app/form/home_page.h"

#include <ctime>

namespace dirloom {

long SecondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

int DrawFrom1To100(RandomSource& random) {
  const double r = random.Next();
  return static_cast<int>(r * 100) + 1;
}

bool OpenHomePageAtRandom(RandomSource& random, long seconds_since_midnight, Shell& shell,
                          const Text& home_page) {
  random.Seed(seconds_since_midnight);
  if (DrawFrom1To100(random) != 7) return false;
  shell.Open(home_page, Text());
  return true;
}

}  // namespace dirloom
