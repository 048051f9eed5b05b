// The schedule's request to keep the computer awake: one request from 启动 to the schedule's end,
// released exactly once however the schedule ends.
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
