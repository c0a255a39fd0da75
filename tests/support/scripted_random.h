#pragma once

#include <vector>

#include "app/form/home_page.h"

namespace dirloom::testing {

// A random source that draws the numbers it is given and notes its seed.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(double value) : value_(value) {}
  void Seed(long seed) override { seeds.push_back(seed); }
  double Next() override { return value_; }
  std::vector<long> seeds;

 private:
  double value_;
};

}  // namespace dirloom::testing
