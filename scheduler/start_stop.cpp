// Start, stop, cancel and set threshold: the clicks that change the schedule.
#include "core/convert.h"
#include "core/datetime_text.h"
#include "core/time_units.h"
#include "model/program_texts.h"
#include "scheduler/failure_message.h"
#include "scheduler/schedule.h"

namespace scheduler {

using C = ControlId;

// The start-up's current time: its instant is now.
void Schedule::SetInitialTarget(core::DateTime target) {
    target_ = {services_.CurrentInstant(), target};
}

// A moment the local clock skips is refused before anything changes: a schedule for it would never run.
void Schedule::Start() {
    const ScheduleInputs inputs = ReadInputs();
    const core::Instant now = services_.CurrentInstant();
    const std::optional<ScheduleTarget> target = TargetOf(inputs, now, target_, services_);
    if (!target) {
        services_.ShowMessageBox(kSkippedMomentMessage, model::kProgramTitle);
        return;
    }
    controls_.SetDisabled(C::按钮_启动, true);
    controls_.SetDisabled(C::按钮_中止, false);
    controls_.SetPeriod(C::时钟_定时关机, core::kMillisecondsPerSecond);
    target_ = *target;
    if (inputs.absolute || inputs.countdown) ShowTargetLine(model::kTargetTimePrefix);
    targetAheadAtStart_ = target_.instant > now;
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

void Schedule::ShowTargetLine(std::string_view prefix) {
    controls_.SetCaption(C::标签_关机时间, core::JoinTexts({prefix, core::DateTimeToText(target_.local)}));
}

// The target becomes the moment of the stop: a countdown started next counts from there. Once the
// target second's task is being carried out a stop changes nothing, and 中止 is disabled then.
void Schedule::Stop() {
    if (taskInProgress_) return;
    target_ = {services_.CurrentInstant(), services_.CurrentTime()};
    ReturnToIdle(WarningOnStop::Hide);
}

void Schedule::Cancel() {
    Stop();
}

void Schedule::SetThreshold() {
    variables_.warningThreshold = WarningLeadOfItem(controls_.SelectedItem(C::组合框_倒计时提示));
}

}  // namespace scheduler
