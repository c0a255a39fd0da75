#pragma once

#include <functional>

namespace dirloom {

// Returns when `seconds` have passed, processing window events all the while.
void WaitSeconds(double seconds);

// How a window waits; tests put in one that does not take real time.
using Wait = std::function<void(double seconds)>;

}  // namespace dirloom
