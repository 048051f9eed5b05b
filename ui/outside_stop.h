#pragma once

#include "model/controls.h"
#include "model/stop_answer.h"
#include "model/user_input.h"
#include "scheduler/schedule.h"

namespace ui {

// Another process asks this instance to stop its schedule (--cancel): 中止 is pressed as a user would
// press it, unless the target second's task is already being carried out. A stop from outside then
// changes nothing, where the window's own 中止 during the task's waits would still end the schedule.
model::StopAnswer AnswerStopRequest(const scheduler::Schedule& schedule, model::UserInput& input,
                                    const model::Controls& controls);

}  // namespace ui
