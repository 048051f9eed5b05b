#pragma once

#include "model/controls.h"
#include "model/stop_answer.h"
#include "model/user_input.h"
#include "ui/app.h"

namespace ui {

// Another process asks this instance to stop its schedule (--cancel): a start its own command line
// asked for and that is not yet pressed is withdrawn; otherwise 中止 is pressed as a user would press
// it, unless the target second's task is already being carried out (中止 is disabled then too).
model::StopAnswer AnswerStopRequest(App& app, model::UserInput& input, const model::Controls& controls);

}  // namespace ui
