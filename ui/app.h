#pragma once

#include <string_view>

#include "model/controls.h"
#include "model/event_sink.h"
#include "model/services.h"
#include "model/window_requests.h"
#include "scheduler/program_variables.h"
#include "scheduler/schedule.h"

namespace ui {

using model::ControlId;
using model::EventKind;

// The program's handlers behind the platform: routes each control event to its handler.
// Used alike by the real program and by the simulated platform in tests.
class App : public model::EventSink {
  public:
    App(model::Controls& controls, model::Services& services, model::WindowRequests& windowRequests,
        scheduler::ProgramVariables& variables);

    void OnCreated() override;
    void OnEvent(ControlId id, EventKind kind) override;
    void OnFilesReceived(std::string_view text) override;

    const scheduler::Schedule& schedule() const { return schedule_; }

  private:
    void OnStartClicked();
    void OnMainWindowDestroyed();

    model::Controls& controls_;
    model::Services& services_;
    model::WindowRequests& windowRequests_;
    scheduler::ProgramVariables& variables_;
    scheduler::Schedule schedule_;  // start, stop, cancel, threshold and the two schedule ticks
};

}  // namespace ui
