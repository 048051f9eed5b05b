#include "ui/app.h"

#include "ui/clock_tick.h"
#include "ui/date_lists.h"
#include "ui/selection.h"
#include "ui/startup.h"
#include "ui/window_tables.h"

namespace ui {

using C = ControlId;

App::App(model::Controls& controls, model::Services& services, model::WindowRequests& windowRequests,
         scheduler::ProgramVariables& variables)
    : controls_(controls),
      services_(services),
      windowRequests_(windowRequests),
      variables_(variables),
      schedule_(controls, services, variables) {}

void App::OnCreated() {
    OnMainWindowCreated(controls_, services_, windowRequests_, variables_, schedule_);
}

void App::OnEvent(ControlId id, EventKind kind) {
    switch (kind) {
        case EventKind::Clicked:
            if (id == C::按钮_启动) return OnStartClicked();
            if (id == C::按钮_中止) return schedule_.Stop();
            if (id == C::按钮_取消任务) return schedule_.Cancel();
            if (id == C::按钮_倒计时提示设置) return schedule_.SetThreshold();
            OnSelectionClicked(id, controls_, windowRequests_);
            return;
        case EventKind::ItemChosen:
            if (id == C::组合框_月) OnMonthChosen(controls_, services_);
            return;
        case EventKind::Tick:
            if (id == C::时钟1) return OnClockTick(controls_, services_, variables_);
            if (id == C::时钟_倒计时) return schedule_.CountdownTick();
            if (id == C::时钟_定时关机) return schedule_.ExecutionTick();
            return;
        case EventKind::Destroyed:
            if (id == C::MainWindow) OnMainWindowDestroyed();
            return;
        case EventKind::None:
        case EventKind::FilesReceived:
        case EventKind::Created:
            return;
    }
}

// Esc destroys the warning window (as it closes any window of the program) and so dismisses the
// current warning: the countdown's further writes find no window. A new schedule loads it again, so
// that its warning appears and no forced shut-down comes unannounced.
void App::OnStartClicked() {
    if (!windowRequests_.WindowExists(C::WarningWindow))
        windowRequests_.LoadWindow(WarningWindowDescription());
    schedule_.Start();
}

void App::OnMainWindowDestroyed() {
    schedule_.EndWithProgram();
    windowRequests_.RequestDestroy(C::WarningWindow);
    windowRequests_.WithdrawDropTarget();
}

void App::OnFilesReceived(std::string_view text) {
    ui::OnFilesReceived(controls_, text);
}

}  // namespace ui
