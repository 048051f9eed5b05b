#pragma once

#include <windows.h>

#include <cstdint>

namespace platform::win32 {

// Dispatches the messages waiting now, each with the same pre-translation, translation and dispatch
// as the main loop. A WM_QUIT stays in the queue for the main loop.
void ProcessPendingEvents();

// Returns once strictly more than `milliseconds` have passed on the tick counter (wrap-safe),
// dispatching everything that arrives meanwhile; <= 0 returns at once without dispatching anything.
void WaitProcessingEvents(int32_t milliseconds);

// The same wait over another millisecond tick counter (the program's is GetTickCount; tests give one
// that wraps around).
using TickSource = DWORD (*)();
void WaitProcessingEvents(int32_t milliseconds, TickSource ticks);

// Runs the thread's event loop until WM_QUIT; returns its exit code.
int RunEventLoop();

// Whether RunEventLoop has been entered on this thread: quit requests are posted only from then on.
bool EventLoopStarted();

}  // namespace platform::win32
