#include "app/win32/wait_seconds.h"

#include <chrono>

#include "platform/windows/win32_ui.h"

namespace dirloom {

void WaitSeconds(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(seconds > 0 ? seconds : 0));
  // Tab and Space work in the window that waits (the splash) as in a dialog.
  while (PumpPendingMessages(GetActiveWindow())) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) return;
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left.count()), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

}  // namespace dirloom
