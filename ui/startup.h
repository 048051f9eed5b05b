#pragma once

#include "model/controls.h"
#include "model/services.h"
#include "model/window_requests.h"
#include "scheduler/program_variables.h"
#include "scheduler/schedule.h"

namespace ui {

// The main window's created handler: custom look, warning window, both scheduler timers stopped, the
// six date lists filled, one second of event processing (the clock ticks once), then the initial
// target time, its line and the warning threshold.
void OnMainWindowCreated(model::Controls& controls, model::Services& services,
                         model::WindowRequests& windowRequests, scheduler::ProgramVariables& variables,
                         scheduler::Schedule& schedule);

}  // namespace ui
