#pragma once

#include <cstdint>

#include "core/datetime.h"
#include "model/controls.h"
#include "model/services.h"
#include "scheduler/program_variables.h"
#include "scheduler/run_rule.h"
#include "scheduler/target_time.h"

namespace scheduler {

using model::ControlId;
using model::Controls;
using model::Services;

// The schedule's handlers: start, stop, cancel, set threshold, and the ticks of the countdown timer
// and the execution timer. They see the program only through the controls, the program variables
// and the services. The schedule owns the target time.
class Schedule {
  public:
    Schedule(Controls& controls, Services& services, ProgramVariables& variables)
        : controls_(controls), services_(services), variables_(variables) {}

    void Start();
    void Stop();
    void Cancel();
    void SetThreshold();
    void CountdownTick();
    void ExecutionTick();
    // The program is ending (its main window goes): a pending schedule ends with it, and its request
    // to keep the computer awake is released.
    void EndWithProgram();

    // The target time an idle schedule keeps until the first start (the start-up's current time, as
    // the local clock shows it).
    void SetInitialTarget(core::DateTime target);
    // The target as the target line shows it: local time.
    core::DateTime Target() const { return target_.local; }
    // The target second's task is being carried out: from the execution tick that reached it, through
    // its waits, the session request, the message box and the launch, to the return to idle. 中止 is
    // disabled all along: the task goes on whatever is pressed.
    bool Executing() const { return taskInProgress_; }

    // Seconds after the target second within which a late execution tick still carries out the task;
    // 0 leaves only the target second itself.
    void SetRunGrace(int32_t seconds) { runGraceSeconds_ = seconds; }

  private:
    ScheduleInputs ReadInputs() const;
    // The target line: `prefix` and the target's local time.
    void ShowTargetLine(std::string_view prefix);
    // A target second that passed without a tick carrying the task out (the computer asleep, the clock
    // set forward): the schedule ends and the window says the task was not carried out.
    void Miss();
    void CarryOutActions();
    void RequestSession(model::SessionAction action);
    void Launch(const core::Text& path);
    // Back to idle: 中止 disabled, 启动 enabled, both timers stopped, the countdown line emptied and the
    // keep-awake request released. A stop hides the warning window between the buttons and the timers;
    // the execution tick has hidden it already.
    enum class WarningOnStop { Hide, AlreadyHidden };
    void ReturnToIdle(WarningOnStop warning);
    void KeepAwake();
    void AllowSleep();

    Controls& controls_;
    Services& services_;
    ProgramVariables& variables_;
    ScheduleTarget target_;
    int32_t runGraceSeconds_ = kRunGraceSeconds;
    // Whether the target second still lay ahead when the schedule was started. Only then can a tick
    // have missed it; a target already due or past at start is never carried out late.
    bool targetAheadAtStart_ = false;
    // Set while the task is being carried out: its waits and its message box dispatch ticks of the
    // execution timer, and such a nested tick must not carry the task out a second time.
    bool taskInProgress_ = false;
    // Whether this schedule holds a request to keep the computer awake. A schedule ends in several ways,
    // some nested inside others (中止 during the task's waits, the program closing), and only the first
    // end releases the request.
    bool keepingAwake_ = false;
    // Set by start: the next countdown line is read out to a screen reader.
    bool firstLinePending_ = false;
};

}  // namespace scheduler
