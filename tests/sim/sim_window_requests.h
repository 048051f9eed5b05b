#pragma once

#include <vector>

#include "model/window_requests.h"
#include "tests/sim/sim_controls.h"

namespace sim {

// The window-level requests over the in-memory controls; the drop target attaches once, as the real
// one does. Destruction requests are recorded (the simulation carries out the main window's).
class SimWindowRequests final : public model::WindowRequests {
  public:
    explicit SimWindowRequests(SimControls& controls) : controls_(controls) {}

    void EnableCustomControlLook() override { customLook = true; }
    void LoadWindow(const model::WindowDescription& description) override {
        if (controls_.Exists(description.id)) return;
        controls_.Load(description);
        loads.push_back(description.id);
    }
    bool WindowExists(model::ControlId window) const override { return controls_.Exists(window); }
    bool AttachDropTarget(model::ControlId control) override {
        if (dropTarget != model::ControlId::None) return false;
        dropTarget = control;
        ++attaches;
        return true;
    }
    void WithdrawDropTarget() override { dropTarget = model::ControlId::None; }
    void RequestDestroy(model::ControlId window) override { destroyRequests.push_back(window); }

    bool customLook = false;
    std::vector<model::ControlId> loads;  // windows loaded, in order
    int attaches = 0;                     // registrations made
    model::ControlId dropTarget = model::ControlId::None;
    std::vector<model::ControlId> destroyRequests;

  private:
    SimControls& controls_;
};

}  // namespace sim
