// The execution tick: carries out the chosen task once the target second has come.
#include "model/program_texts.h"
#include "scheduler/failure_message.h"
#include "scheduler/schedule.h"

namespace scheduler {

using C = ControlId;

namespace {

// Events are processed for this long after the warning window is hidden, before the task, and again
// after it, before the window returns to idle: the program's described sequence, which lets the
// hidden window disappear from the screen before a task that may end the session.
constexpr int32_t kPauseAroundTaskMs = 200;

// What a missed target leaves in the window: the target line names the moment missed, the countdown
// line says the task did not run.
constexpr std::string_view kMissedTargetPrefix = "已错过：";
constexpr std::string_view kTaskNotCarriedOut = "任务未执行";

// A failure without an error code has no system text to ask for (the text for 0 reads "success").
core::Text Detail(Services& services, const model::RequestResult& result) {
    const core::Text systemText = result.errorCode != 0 ? services.SystemErrorText(result.errorCode) : "";
    return FailureDetail(systemText, result.errorCode);
}

}  // namespace

void Schedule::ExecutionTick() {
    const core::Instant now = services_.CurrentInstant();
    if (taskInProgress_) return;
    // A tick may miss the target second altogether (ticks drift past a second boundary, or the thread
    // was busy): a late tick within the grace still carries the task out. A target passed by more
    // is not carried out late, but the window must not go on showing it as pending. A target that was
    // not ahead at start never runs and stays pending until 中止, as the window showed it from start.
    const TargetDue due = TargetDueAt(now, target_.instant, targetAheadAtStart_ ? runGraceSeconds_ : 0);
    if (due == TargetDue::NotYet) return;
    if (due == TargetDue::Passed) {
        if (targetAheadAtStart_) Miss();
        return;
    }

    taskInProgress_ = true;
    controls_.SetDisabled(C::按钮_中止, true);
    controls_.SetVisible(C::WarningWindow, false);
    services_.WaitProcessingEvents(kPauseAroundTaskMs);
    CarryOutActions();
    services_.WaitProcessingEvents(kPauseAroundTaskMs);
    ReturnToIdle(WarningOnStop::AlreadyHidden);
    taskInProgress_ = false;
}

void Schedule::Miss() {
    ReturnToIdle(WarningOnStop::Hide);
    ShowTargetLine(kMissedTargetPrefix);
    controls_.SetCaption(C::标签_倒计时显示, kTaskNotCarriedOut);
    controls_.Announce(C::标签_倒计时显示);
}

// Each control is read when its action is reached: a choice changed during the first wait counts.
void Schedule::CarryOutActions() {
    using model::SessionAction;
    if (controls_.Checked(C::单选框_关闭计算机)) RequestSession(SessionAction::ShutDown);
    if (controls_.Checked(C::单选框_重启计算机)) RequestSession(SessionAction::Restart);
    if (controls_.Checked(C::单选框_注销计算机)) RequestSession(SessionAction::LogOff);
    if (controls_.Checked(C::选择框_弹出信息框)) {
        services_.ShowMessageBox(controls_.GetText(C::编辑框_自定义信息框内容), model::kProgramTitle);
    }
    if (controls_.Checked(C::单选框_运行文件)) Launch(controls_.GetText(C::编辑框_文件路径));
}

// A refused request is said out loud before the schedule returns to idle: otherwise the window would
// look exactly as after a task that ran.
void Schedule::RequestSession(model::SessionAction action) {
    const model::RequestResult result = services_.RequestSessionAction(action, true);
    if (result.succeeded) return;
    services_.ShowMessageBox(SessionFailureMessage(action, Detail(services_, result)), model::kProgramTitle);
}

void Schedule::Launch(const core::Text& path) {
    const model::RequestResult result = services_.LaunchProgram(path);
    if (result.succeeded) return;
    services_.ShowMessageBox(LaunchFailureMessage(path, Detail(services_, result)), model::kProgramTitle);
}

void Schedule::ReturnToIdle(WarningOnStop warning) {
    controls_.SetDisabled(C::按钮_中止, true);
    controls_.SetDisabled(C::按钮_启动, false);
    if (warning == WarningOnStop::Hide) controls_.SetVisible(C::WarningWindow, false);
    controls_.SetPeriod(C::时钟_倒计时, model::kTimerStop);
    controls_.SetPeriod(C::时钟_定时关机, model::kTimerStop);
    controls_.SetCaption(C::标签_倒计时显示, "");
    AllowSleep();
}

}  // namespace scheduler
