#pragma once

#include "model/controls.h"
#include "model/services.h"
#include "scheduler/program_variables.h"

namespace ui {

// The clock tick: the current time as text, kept as the current-time text and shown in its label.
void OnClockTick(model::Controls& controls, model::Services& services,
                 scheduler::ProgramVariables& variables);

}  // namespace ui
