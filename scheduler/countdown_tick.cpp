// The countdown tick: the time left once a second, and the warning in the last seconds.
#include <utility>

#include "core/convert.h"
#include "core/time_units.h"
#include "scheduler/announcement_rule.h"
#include "scheduler/countdown_line.h"
#include "scheduler/schedule.h"

namespace scheduler {

using C = ControlId;

void Schedule::CountdownTick() {
    // Real seconds to the target instant: a change of the local clock's offset changes nothing here.
    const int32_t secondsLeft = core::SecondsBetween(services_.CurrentInstant(), target_.instant);
    // The first line a schedule shows is read out whatever its number: the user hears it has begun.
    const bool firstLine = std::exchange(firstLinePending_, false);
    if (secondsLeft <= 0) {
        controls_.SetPeriod(C::时钟_倒计时, model::kTimerStop);
        controls_.SetCaption(C::标签_倒计时显示, "");
        return;
    }
    controls_.SetCaption(C::标签_倒计时显示, CountdownLine(secondsLeft));

    const int32_t seconds = secondsLeft % core::kSecondsPerMinute;
    const bool warn = secondsLeft < core::kSecondsPerMinute && seconds <= variables_.warningThreshold &&
                      controls_.SelectedItem(C::组合框_是否提示) == 0;
    bool warningAppeared = false;
    if (warn) {
        services_.PlayBeep();
        const bool wasShown = controls_.Visible(C::WarningWindow);
        // Shown and numbered in one handler, before anything repaints: the window never shows a stale
        // number.
        controls_.SetVisible(C::WarningWindow, true);
        controls_.SetCaption(C::标签_倒计时读秒, core::IntToText(seconds));
        // A dismissed warning's window is gone: showing it does nothing, and nothing appears.
        warningAppeared = !wasShown && controls_.Visible(C::WarningWindow);
    }
    // One announcement a tick at most: the warning's digits name the same seconds as the line.
    if (warningAppeared) {
        controls_.Announce(C::标签_倒计时读秒);
    } else if (firstLine || CountdownAnnounced(secondsLeft)) {
        controls_.Announce(C::标签_倒计时显示);
    }
}

}  // namespace scheduler
