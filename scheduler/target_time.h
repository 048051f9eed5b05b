#pragma once

#include "core/datetime.h"
#include "core/text.h"

namespace scheduler {

// What start reads from the controls to compute the target time.
struct ScheduleInputs {
    bool absolute = false;  // 单选框_定时 checked
    core::Text moment;  // the six date lists' texts joined, year first ("2011年12月27日16时56分7秒")
    bool countdown = false;              // 单选框_倒计时 checked
    core::Text hours, minutes, seconds;  // the three countdown boxes' texts
};

// The target time start sets: the moment the joined list texts read as in absolute mode; `now` plus
// the boxes' hours, then minutes, then seconds in countdown mode (each read with text to integer;
// countdown wins when both are set); `previous` when neither mode is set.
core::DateTime TargetTime(const ScheduleInputs& inputs, core::DateTime now, core::DateTime previous);

}  // namespace scheduler
