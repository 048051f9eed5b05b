#include "scheduler/announcement_rule.h"

namespace scheduler {

bool CountdownAnnounced(int32_t secondsLeft) {
    if (secondsLeft > 3600) return secondsLeft % 600 == 0;
    if (secondsLeft > 60) return secondsLeft % 60 == 0;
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
