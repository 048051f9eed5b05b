// The clock tick of the main window: the current time in its label and in the program variables.
#include "ui/clock_tick.h"

#include "core/convert.h"
#include "core/datetime_text.h"

namespace ui {

using C = model::ControlId;

void OnClockTick(model::Controls& controls, model::Services& services,
                 scheduler::ProgramVariables& variables) {
    variables.currentTimeText = core::DateTimeToText(services.CurrentTime());
    controls.SetCaption(C::标签_当前时间, core::JoinTexts({"当前电脑时间：", variables.currentTimeText}));
}

}  // namespace ui
