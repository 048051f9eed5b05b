#pragma once

#include "model/controls.h"
#include "model/user_input.h"
#include "ui/command_line.h"

namespace ui {

// Fills the main window as `request` asks, with the steps a user takes (radio buttons, lists, boxes,
// the check box, 设置, the path as a dropped file), and presses 启动 when it names a time and `start` is
// set (a start withdrawn by another process's --cancel leaves the window filled and idle): every handler runs
// as for the user's own input and nothing is written past them. The window has finished its start-up and is
// shown. `controls` is only read, to decide the steps. Returns NotApplied, without pressing 启动, when a step
// could not be taken (a control out of reach, or a list that does not hold the item: the year list may have
// moved to the next year since the arguments were read); the steps before it stay done. Texts are GBK, as
// every control text.
CommandError ApplyCommandRequest(const CommandRequest& request, model::UserInput& input,
                                 const model::Controls& controls, bool start = true);

}  // namespace ui
