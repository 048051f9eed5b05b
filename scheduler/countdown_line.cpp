#include "scheduler/countdown_line.h"

#include "core/convert.h"
#include "core/time_units.h"

namespace scheduler {

core::Text CountdownLine(int32_t secondsLeft) {
    if (secondsLeft <= 0) return {};
    using core::kSecondsPerHour;
    using core::kSecondsPerMinute;
    const int32_t hours = secondsLeft / kSecondsPerHour;
    const int32_t minutes = secondsLeft % kSecondsPerHour / kSecondsPerMinute;
    const int32_t seconds = secondsLeft % kSecondsPerMinute;
    using core::IntToText;
    if (secondsLeft >= kSecondsPerHour) {
        return core::JoinTexts(
            {IntToText(hours), "时", IntToText(minutes), "分", IntToText(seconds), "秒后执行任务"});
    }
    // Below an hour the line ends in the same words, a space before them.
    constexpr std::string_view kSecondsToTask = "秒 执行任务";
    if (secondsLeft >= kSecondsPerMinute)
        return core::JoinTexts({IntToText(minutes), "分", IntToText(seconds), kSecondsToTask});
    return core::JoinTexts({IntToText(seconds), kSecondsToTask});
}

}  // namespace scheduler
