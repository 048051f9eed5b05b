#pragma once

#include <cstdint>

#include "core/text.h"

namespace scheduler {

// The warning lead list (组合框_倒计时提示) offers this many seconds down to 1, one item per second in
// that order, so item i stands for kLongestWarningLead - i seconds; it is also the lead a new start-up
// uses until the user sets one.
constexpr int32_t kLongestWarningLead = 60;
constexpr int32_t WarningLeadOfItem(int32_t index) {
    return kLongestWarningLead - index;
}
constexpr int32_t ItemOfWarningLead(int32_t seconds) {
    return kLongestWarningLead - seconds;
}

// The state several handlers share for the whole process, outside any window.
struct ProgramVariables {
    int32_t warningThreshold = 0;  // seconds before the target at which the warning may begin
    core::Text currentTimeText;    // the clock's last text; empty until the first tick
};

}  // namespace scheduler
