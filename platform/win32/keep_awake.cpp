// The Win32 half of keep-awake: asks Windows not to sleep on idle. When to ask is decided in
// scheduler/keep_awake.cpp, which reaches this file through model::Services (SystemServices).
#include "platform/win32/keep_awake.h"

#include <windows.h>

namespace platform::win32 {

// SetThreadExecutionState returns the previous state, or 0 when it fails; a failure leaves the
// computer's own sleep settings in force, which is all there is to fall back on.
void PreventIdleSleep() {
    SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED);
}

void AllowIdleSleep() {
    SetThreadExecutionState(ES_CONTINUOUS);
}

}  // namespace platform::win32
