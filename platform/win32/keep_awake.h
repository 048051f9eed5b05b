#pragma once

namespace platform::win32 {

// Keeps the system from sleeping on idle while the calling thread lives, until AllowIdleSleep:
// ES_CONTINUOUS | ES_SYSTEM_REQUIRED, without ES_DISPLAY_REQUIRED (the display keeps its own timeout).
// The request belongs to the thread and ends with it.
void PreventIdleSleep();

// Withdraws the calling thread's request (ES_CONTINUOUS alone).
void AllowIdleSleep();

}  // namespace platform::win32
