/*
 * Sits between a handler and a Simulation as its controls, services and window requests, so a test
 * can see what the handler did and in what order. Reads go straight to the simulation's controls,
 * clock and windows and are not logged. Each write or request first appends a line to writes and
 * then, in most cases, forwards to the simulation. Because a wait is logged before it is
 * forwarded, writes made by ticks dispatched inside the wait appear after the wait line.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/sim/simulation.h"

namespace sim {

// What a handler writes and asks for, in the order it does so, over a running simulation: reads and
// the services' effects go to the simulation, every write and request is also logged as
// "<what> <control name>" or "<service> <argument>".
class WriteLog final : public model::Controls, public model::Services, public model::WindowRequests {
  public:
    using C = model::ControlId;
    // c_ refers to the same SimControls the simulation owns, so writes through the log are what
    // the simulation's later reads and reachability checks see.
    explicit WriteLog(Simulation& s) : sim_(s), c_(s.controls) {}

    bool Visible(C id) const override { return c_.Visible(id); }
    void SetVisible(C id, bool visible) override {
        Log(id, visible ? "show" : "hide");
        c_.SetVisible(id, visible);
    }
    bool Disabled(C id) const override { return c_.Disabled(id); }
    void SetDisabled(C id, bool disabled) override {
        Log(id, disabled ? "disable" : "enable");
        c_.SetDisabled(id, disabled);
    }
    core::Text Caption(C id) const override { return c_.Caption(id); }
    void SetCaption(C id, std::string_view text) override {
        Log(id, "caption");
        c_.SetCaption(id, text);
    }
    core::Text GetText(C id) const override { return c_.GetText(id); }
    void SetText(C id, std::string_view text) override {
        Log(id, "text");
        c_.SetText(id, text);
    }
    int32_t SelectedItem(C id) const override { return c_.SelectedItem(id); }
    void SetSelectedItem(C id, int32_t index) override {
        Log(id, "select");
        c_.SetSelectedItem(id, index);
    }
    // Items added are forwarded but not logged, so filling a list leaves only its clear and select
    // lines in the log.
    void AddItem(C id, std::string_view text, int32_t value) override { c_.AddItem(id, text, value); }
    void Clear(C id) override {
        Log(id, "clear");
        c_.Clear(id);
    }
    bool Checked(C id) const override { return c_.Checked(id); }
    int32_t Period(C id) const override { return c_.Period(id); }
    void SetPeriod(C id, int32_t period) override {
        // The log records only whether the timer runs, not its period. Any positive period logs
        // "start" and 0 or less logs "stop".
        Log(id, period > 0 ? "start" : "stop");
        c_.SetPeriod(id, period);
    }
    void Announce(C id) override {
        Log(id, "announce");
        c_.Announce(id);
    }

    // Time and offset queries go through the simulation's services, so they follow its clock and
    // zone.
    core::DateTime CurrentTime() override { return sim_.services().CurrentTime(); }
    core::Instant CurrentInstant() override { return sim_.services().CurrentInstant(); }
    int32_t UtcOffsetAt(core::Instant instant) const override { return sim_.services().UtcOffsetAt(instant); }
    void WaitProcessingEvents(int32_t ms) override {
        // The line carries the requested milliseconds. The wait then runs the simulation's loop,
        // so tick handlers run before this call returns.
        writes.push_back("wait " + std::to_string(ms));
        sim_.services().WaitProcessingEvents(ms);
    }
    model::RequestResult RequestSessionAction(model::SessionAction action, bool force) override {
        // Logged as the action's integer value, without the force flag. The simulation still
        // records the full call and returns any configured failure.
        writes.push_back("session " + std::to_string(static_cast<int32_t>(action)));
        return sim_.services().RequestSessionAction(action, force);
    }
    model::RequestResult LaunchProgram(std::string_view commandLine) override {
        // Logged without the command line. The simulation's calls keep the command line, and the
        // launch's busy time and failure still apply.
        writes.push_back("launch");
        return sim_.services().LaunchProgram(commandLine);
    }
    void ShowMessageBox(std::string_view message, std::string_view caption) override {
        // The message and caption are left out of the log line. The box opens in the simulation,
        // so its box user runs and time may pass.
        writes.push_back("box");
        sim_.services().ShowMessageBox(message, caption);
    }
    void PlayBeep() override { writes.push_back("beep"); }
    void RequestKeepAwake() override {
        // Forwarded so that the simulation's calls also count the request.
        writes.push_back("keep awake");
        sim_.services().RequestKeepAwake();
    }
    void ReleaseKeepAwake() override {
        writes.push_back("release awake");
        sim_.services().ReleaseKeepAwake();
    }
    core::Text SystemErrorText(uint32_t errorCode) override {
        return sim_.services().SystemErrorText(errorCode);
    }

    // Logged only. The simulation has no look to change.
    void EnableCustomControlLook() override { writes.push_back("look"); }
    void LoadWindow(const model::WindowDescription& description) override {
        // Logged under the described window's id before the simulation loads it.
        Log(description.id, "load");
        sim_.windows.LoadWindow(description);
    }
    bool WindowExists(C id) const override { return sim_.windows.WindowExists(id); }
    bool AttachDropTarget(C id) override {
        Log(id, "attach");
        // The simulation's answer, including a refusal, is returned unchanged.
        return sim_.windows.AttachDropTarget(id);
    }
    void WithdrawDropTarget() override { writes.push_back("withdraw"); }
    void RequestDestroy(C id) override { Log(id, "destroy"); }

    std::vector<std::string> writes;

  private:
    void Log(C id, const char* what) {
        // Each line is the action word and the control's name separated by one space, which is the
        // same form Writes builds for expected lists.
        writes.push_back(std::string(what) + " " + std::string(model::ControlName(id)));
    }

    Simulation& sim_;
    SimControls& c_;
};

// Expected log lines from (what, control) pairs, or plain lines with control None.
inline std::vector<std::string> Writes(std::vector<std::pair<const char*, model::ControlId>> writes) {
    // A pair whose control is None becomes just the word, matching the lines the log writes
    // without a control, such as "beep" or "look".
    std::vector<std::string> texts;
    for (const auto& [what, id] : writes) {
        texts.push_back(id == model::ControlId::None
                            ? std::string(what)
                            : std::string(what) + " " + std::string(model::ControlName(id)));
    }
    return texts;
}

}  // namespace sim
