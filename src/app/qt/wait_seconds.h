#pragma once

#include "app/form/splash_plan.h"

namespace dirloom {

// Returns when `seconds` have passed, processing window events all the while.
void WaitSeconds(double seconds);

}  // namespace dirloom
