// The schedule's request to keep the computer awake: one request from 启动 to the schedule's end,
// released exactly once however the schedule ends. The request reaches the system through
// model::Services; the Win32 half that asks Windows is platform/win32/keep_awake.cpp.
#include "scheduler/schedule.h"

namespace scheduler {

void Schedule::KeepAwake() {
    if (keepingAwake_) return;
    keepingAwake_ = true;
    services_.RequestKeepAwake();
}

void Schedule::AllowSleep() {
    if (!keepingAwake_) return;
    keepingAwake_ = false;
    services_.ReleaseKeepAwake();
}

// The windows and their timers go with the program; what outlives them is the request.
void Schedule::EndWithProgram() {
    AllowSleep();
}

}  // namespace scheduler
