#pragma once

#include <random>

#include "platform/shell.h"
#include "platform/text.h"

namespace dirloom {

// A pseudo-random source of numbers r with 0 <= r < 1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(long seed) = 0;
  virtual double Next() = 0;
};

class StdRandomSource : public RandomSource {
 public:
  void Seed(long seed) override { engine_.seed(static_cast<std::mt19937::result_type>(seed)); }
  // 32 random bits over 2^32: never 1.
  double Next() override { return engine_() / 4294967296.0; }

 private:
  std::mt19937 engine_;
};

// Seconds since midnight, local time.
long SecondsSinceMidnight();

// The drawn number: 1 to 100.
int DrawFrom1To100(RandomSource& random);

// The address of a file: "file://" and the path with "/" between its names, every byte
// that may not stand in an address's path percent-encoded (UTF-8).
Text FileUrl(const Text& native_path);

// The home page: the "About" part of the help page beside the program.
Text HomePageAddress(const Text& program_folder);

// On about one start in a hundred (the drawn number is 7) opens the home page. Seeds the
// source from `seconds_since_midnight` first. True when the page was to be opened. With
// `ui`, a page that could not be opened is named in a message.
bool OpenHomePageAtRandom(RandomSource& random, long seconds_since_midnight, Shell& shell,
                          const Text& home_page, Ui* ui = nullptr);

}  // namespace dirloom
