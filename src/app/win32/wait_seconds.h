#pragma once

namespace dirloom {

// Returns when `seconds` have passed, dispatching the thread's window messages meanwhile,
// or earlier when the program is asked to end.
void WaitSeconds(double seconds);

}  // namespace dirloom
