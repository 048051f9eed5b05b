#pragma once

#include <string_view>
#include <utility>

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

    // A start the command line asks for, awaited from the moment another process's --cancel can reach
    // the instance until 启动 is pressed for it: a stop request meanwhile withdraws it, and the window
    // stays idle.
    void AwaitCommandStart() { commandStart_ = CommandStart::Awaited; }
    // True when a start was awaited: it is withdrawn.
    bool WithdrawCommandStart() {
        if (commandStart_ != CommandStart::Awaited) return false;
        commandStart_ = CommandStart::Withdrawn;
        return true;
    }
    // Ends the wait: true when the awaited start is to be pressed, false when it was withdrawn (or none
    // was awaited).
    bool TakeCommandStart() {
        return std::exchange(commandStart_, CommandStart::None) == CommandStart::Awaited;
    }

  private:
    void OnStartClicked();
    void OnMainWindowDestroyed();

    model::Controls& controls_;
    model::Services& services_;
    model::WindowRequests& windowRequests_;
    scheduler::ProgramVariables& variables_;
    scheduler::Schedule schedule_;  // start, stop, cancel, threshold and the two schedule ticks
    enum class CommandStart { None, Awaited, Withdrawn };
    CommandStart commandStart_ = CommandStart::None;
};

}  // namespace ui
