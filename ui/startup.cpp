// The main window's created handler: the start-up sequence before the window is shown.
#include "ui/startup.h"

#include "core/convert.h"
#include "core/datetime_text.h"
#include "core/time_units.h"
#include "model/program_texts.h"
#include "ui/date_lists.h"
#include "ui/window_tables.h"

namespace ui {

using model::ControlId;
using C = ControlId;

void OnMainWindowCreated(model::Controls& controls, model::Services& services,
                         model::WindowRequests& windowRequests, scheduler::ProgramVariables& variables,
                         scheduler::Schedule& schedule) {
    windowRequests.EnableCustomControlLook();
    windowRequests.LoadWindow(WarningWindowDescription());
    controls.SetPeriod(C::时钟_倒计时, model::kTimerStop);
    controls.SetPeriod(C::时钟_定时关机, model::kTimerStop);
    FillYearList(controls, services);
    FillMonthList(controls, services);
    FillDayList(controls, services);
    FillHourList(controls, services);
    FillMinuteList(controls, services);
    FillSecondList(controls, services);
    // The clock's first tick falls due during this wait and sets the current-time text read below.
    services.WaitProcessingEvents(core::kMillisecondsPerSecond);
    schedule.SetInitialTarget(core::TextToDateTime(variables.currentTimeText));
    controls.SetCaption(C::标签_关机时间,
                        core::JoinTexts({model::kTargetTimePrefix, variables.currentTimeText}));
    variables.warningThreshold = scheduler::kLongestWarningLead;
}

}  // namespace ui
