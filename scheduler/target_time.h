#pragma once

#include <optional>

#include "core/datetime.h"
#include "core/instant.h"
#include "core/text.h"
#include "model/services.h"

namespace scheduler {

// What start reads from the controls to compute the target.
struct ScheduleInputs {
    bool absolute = false;  // 单选框_定时 checked
    core::Text moment;  // the six date lists' texts joined, year first ("2011年12月27日16时56分7秒")
    bool countdown = false;              // 单选框_倒计时 checked
    core::Text hours, minutes, seconds;  // the three countdown boxes' texts
};

// Where a schedule is aimed: the instant its task runs at, and the local time the target line shows.
struct ScheduleTarget {
    core::Instant instant = 0;
    core::DateTime local = 0.0;
};

// The target start sets, `now` being the clock's instant and `zone` giving the local clock's offsets:
// - absolute mode: the moment the joined list texts read as, at the first instant the local clock shows
//   it (where the clock falls back and shows it twice, the first of the two still to come, so it runs
//   once); nullopt when the local clock skips it;
// - countdown mode: so many real seconds after `now`, the boxes' hours, minutes and seconds each read
//   with text to integer (a negative box moves the target back), whatever the local clock does
//   meanwhile; shown as the local time of that instant. Countdown wins when both modes are set;
// - `previous` when neither is.
std::optional<ScheduleTarget> TargetOf(const ScheduleInputs& inputs, core::Instant now,
                                       const ScheduleTarget& previous, model::Services& zone);

}  // namespace scheduler
