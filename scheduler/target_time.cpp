#include "scheduler/target_time.h"

#include "core/convert.h"
#include "core/datetime_text.h"

namespace scheduler {

core::DateTime TargetTime(const ScheduleInputs& inputs, core::DateTime now, core::DateTime previous) {
    core::DateTime target = previous;
    if (inputs.absolute) target = core::TextToDateTime(inputs.moment);
    if (inputs.countdown) {
        using core::TimeUnit;
        // Each addition starts from the result of the one before: 25 hours from 16:56:07 is 17:56:07
        // of the next day, and a negative box moves the target back.
        target = core::AddToDateTime(now, TimeUnit::Hour, core::TextToInt(inputs.hours));
        target = core::AddToDateTime(target, TimeUnit::Minute, core::TextToInt(inputs.minutes));
        target = core::AddToDateTime(target, TimeUnit::Second, core::TextToInt(inputs.seconds));
    }
    return target;
}

}  // namespace scheduler
