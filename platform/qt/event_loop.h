#pragma once

#include <cstdint>

namespace platform::qt {

// Dispatches the events waiting now. A quit request stays for the main loop.
void ProcessPendingEvents();

// Returns once strictly more than `milliseconds` have passed on the monotonic clock, dispatching
// everything that arrives meanwhile in a nested event loop (timer ticks and clicks run nested in the
// caller); <= 0 returns at once without dispatching anything. A quit request does not shorten it.
void WaitProcessingEvents(int32_t milliseconds);

// Runs the main event loop until RequestQuit; returns 0.
int RunEventLoop();
// Whether RunEventLoop has been entered: a quit is requested only from then on.
bool EventLoopStarted();
// Ends the main loop once control is back at its level: nested waits and message boxes running now
// finish first.
void RequestQuit();

}  // namespace platform::qt
