// Start, stop, cancel and set threshold: the clicks that change the schedule.
#include "core/convert.h"
#include "core/datetime_text.h"
#include "core/time_units.h"
#include "model/program_texts.h"
#include "scheduler/schedule.h"

namespace scheduler {

using C = ControlId;

void Schedule::Start() {
    controls_.SetDisabled(C::按钮_启动, true);
    controls_.SetDisabled(C::按钮_中止, false);
    controls_.SetPeriod(C::时钟_定时关机, core::kMillisecondsPerSecond);
    const ScheduleInputs inputs = ReadInputs();
    targetTime_ = TargetTime(inputs, services_.CurrentTime(), targetTime_);
    if (inputs.absolute || inputs.countdown) ShowTargetLine();
    const double secondsAhead =
        core::DateTimeDifference(targetTime_, services_.CurrentTime(), core::TimeUnit::Second);
    targetAheadAtStart_ = secondsAhead >= 1.0;
    firstLinePending_ = true;
    controls_.SetPeriod(C::时钟_倒计时, core::kMillisecondsPerSecond);
    // Sleeping on idle would carry the computer past the target second and the task would never run.
    KeepAwake();
}

ScheduleInputs Schedule::ReadInputs() const {
    ScheduleInputs inputs;
    inputs.absolute = controls_.Checked(C::单选框_定时);
    if (inputs.absolute) {
        // Braced initialisers are evaluated left to right: the lists are read in this order.
        inputs.moment = core::JoinTexts({controls_.GetText(C::组合框_年), controls_.GetText(C::组合框_月),
                                         controls_.GetText(C::组合框_日), controls_.GetText(C::组合框_时),
                                         controls_.GetText(C::组合框_分), controls_.GetText(C::组合框_秒)});
    }
    inputs.countdown = controls_.Checked(C::单选框_倒计时);
    if (inputs.countdown) {
        inputs.hours = controls_.GetText(C::编辑框_时);
        inputs.minutes = controls_.GetText(C::编辑框_分);
        inputs.seconds = controls_.GetText(C::编辑框_秒);
    }
    return inputs;
}

void Schedule::ShowTargetLine() {
    controls_.SetCaption(C::标签_关机时间,
                         core::JoinTexts({model::kTargetTimePrefix, core::DateTimeToText(targetTime_)}));
}

// The target becomes the moment of the stop: a countdown started next counts from there.
void Schedule::Stop() {
    targetTime_ = services_.CurrentTime();
    ReturnToIdle(WarningOnStop::Hide);
}

void Schedule::Cancel() {
    Stop();
}

void Schedule::SetThreshold() {
    variables_.warningThreshold = WarningLeadOfItem(controls_.SelectedItem(C::组合框_倒计时提示));
}

}  // namespace scheduler
