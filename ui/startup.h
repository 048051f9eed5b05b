#pragma once

#include "model/controls.h"
#include "model/services.h"
#include "model/shell.h"
#include "scheduler/program_variables.h"
#include "scheduler/schedule.h"

namespace ui {

// The main window's created handler: custom look, warning window, both scheduler timers stopped, the
// six date lists filled, one second of event processing (the clock ticks once), then the initial
// target time, its line and the warning threshold.
void OnMainWindowCreated(model::Controls& controls, model::Services& services, model::Shell& shell,
                         scheduler::ProgramVariables& variables, scheduler::Schedule& schedule);

// The date-list fills. Each reads the clock itself; the day list is not cleared first.
void FillYearList(model::Controls& controls, model::Services& services);
void FillMonthList(model::Controls& controls, model::Services& services);
void FillDayList(model::Controls& controls, model::Services& services);
void FillHourList(model::Controls& controls, model::Services& services);
void FillMinuteList(model::Controls& controls, model::Services& services);
void FillSecondList(model::Controls& controls, model::Services& services);

// An item chosen from the month list: the day list is rebuilt for the year and month shown now.
void OnMonthChosen(model::Controls& controls, model::Services& services);

// The clock tick: the current time as text, kept as the current-time text and shown in its label.
void OnClockTick(model::Controls& controls, model::Services& services,
                 scheduler::ProgramVariables& variables);

}  // namespace ui
