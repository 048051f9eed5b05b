#include "ui/outside_stop.h"

namespace ui {

model::StopAnswer AnswerStopRequest(App& app, model::UserInput& input, const model::Controls& controls) {
    using model::ControlId;
    using model::StopAnswer;
    if (app.WithdrawCommandStart()) return StopAnswer::Stopped;
    if (app.schedule().Executing()) return StopAnswer::Executing;
    if (controls.Disabled(ControlId::按钮_中止)) return StopAnswer::NothingPending;
    if (!input.Click(ControlId::按钮_中止)) return StopAnswer::Busy;
    return controls.Disabled(ControlId::按钮_中止) ? StopAnswer::Stopped : StopAnswer::Busy;
}

}  // namespace ui
