#include "scheduler/target_time.h"

#include "core/convert.h"
#include "core/datetime_text.h"
#include "core/time_units.h"

namespace scheduler {

std::optional<ScheduleTarget> TargetOf(const ScheduleInputs& inputs, core::Instant now,
                                       const ScheduleTarget& previous, model::Services& zone) {
    if (inputs.countdown) {
        // Each box is a 32-bit number: the sum cannot overflow 64 bits.
        const core::Instant target = now + int64_t{core::TextToInt(inputs.hours)} * core::kSecondsPerHour +
                                     int64_t{core::TextToInt(inputs.minutes)} * core::kSecondsPerMinute +
                                     core::TextToInt(inputs.seconds);
        return ScheduleTarget{target, core::LocalDateTimeOf(target, zone.UtcOffsetAt(target))};
    }
    if (!inputs.absolute) return previous;
    // The line shows the moment as read, even one the text could not name (the range's minimum).
    const core::DateTime moment = core::TextToDateTime(inputs.moment);
    const std::optional<core::Instant> target = core::FirstInstantShowing(moment, zone, now);
    if (!target) return std::nullopt;
    return ScheduleTarget{*target, moment};
}

}  // namespace scheduler
