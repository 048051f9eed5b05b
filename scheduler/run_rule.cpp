#include "scheduler/run_rule.h"

namespace scheduler {

TargetDue TargetDueAt(core::Instant now, core::Instant target, int32_t graceSeconds) {
    if (now < target) return TargetDue::NotYet;
    return now - target <= graceSeconds ? TargetDue::Now : TargetDue::Passed;
}

}  // namespace scheduler
