#include "scheduler/announcement_rule.h"

#include "core/time_units.h"

namespace scheduler {

bool CountdownAnnounced(int32_t secondsLeft) {
    // Above an hour every ten minutes, above a minute every minute.
    if (secondsLeft > core::kSecondsPerHour) return secondsLeft % (10 * core::kSecondsPerMinute) == 0;
    if (secondsLeft > core::kSecondsPerMinute) return secondsLeft % core::kSecondsPerMinute == 0;
    switch (secondsLeft) {
        case 30:
        case 10:
        case 5:
        case 4:
        case 3:
        case 2:
        case 1:
            return true;
        default:
            return false;
    }
}

}  // namespace scheduler
