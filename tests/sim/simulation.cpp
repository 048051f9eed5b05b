/*
 * Runs the program's real handlers against in-memory controls, windows and a virtual clock. The
 * nested Services class answers the program's platform requests from the simulation: time comes
 * from the clock, each request is appended to calls and fails with a code set by FailRequests, and
 * waits re-enter RunUntil, as message boxes do through the default box user. RunUntil is the event
 * loop. It takes user actions queued by At and timer ticks from controls in due order, and a
 * handler it dispatches may enter it again. User input methods first check UserCanReach, then
 * change the controls and pass the event to sink_, which is the App unless a test swaps it.
 */
#include "tests/sim/simulation.h"

namespace sim {

using model::ControlKind;
using model::EventKind;

// Platform services seen by the App. Time is read from the simulation's clock, requests are
// recorded in calls, and failures come from the codes FailRequests stored, so a test decides what
// each request returns.
class Simulation::Services final : public model::Services {
  public:
    explicit Services(Simulation& sim) : sim_(sim) {}

    core::DateTime CurrentTime() override { return sim_.clock.CurrentTime(); }
    core::Instant CurrentInstant() override { return sim_.clock.CurrentInstant(); }
    int32_t UtcOffsetAt(core::Instant instant) const override { return sim_.clock.zone.UtcOffsetAt(instant); }

    // Returns once strictly more than `milliseconds` have passed, having dispatched what fell due.
    void WaitProcessingEvents(int32_t milliseconds) override {
        if (milliseconds <= 0) return;
        // The extra millisecond gives the strict "more than". For example, a 1000 ms wait at 500
        // runs the loop until 1501, so a tick due at exactly 1500 is still dispatched before the
        // wait returns.
        sim_.RunUntil(sim_.clock.NowMs() + milliseconds + 1);
    }

    model::RequestResult RequestSessionAction(model::SessionAction action, bool force) override {
        // The action enum is stored as its integer together with the force flag. The call is
        // recorded even when it then fails with sessionError_.
        sim_.Record(ServiceCall::Kind::SessionAction, static_cast<int32_t>(action), force);
        return Result(sim_.sessionError_);
    }

    model::RequestResult LaunchProgram(std::string_view commandLine) override {
        sim_.Record(ServiceCall::Kind::Launch, 0, false, commandLine);
        // A program that could not be started holds nothing: only a started one is waited for.
        if (commandLine.empty()) return Result(2);  // CreateProcess's ERROR_FILE_NOT_FOUND
        if (sim_.launchError_ != 0) return Result(sim_.launchError_);
        // Only a successful launch holds the thread. Nothing is dispatched while it does, and a
        // failed launch moves no time.
        sim_.Busy(sim_.launchBusyMs_);
        return {};
    }

    // Task-modal: the user reaches no window, but the box's own loop dispatches ticks until OK.
    void ShowMessageBox(std::string_view message, std::string_view caption) override {
        sim_.Record(ServiceCall::Kind::MessageBox, 0, false, message, caption);
        // modalDepth_ counts nested open boxes. While it is above zero, UserCanReach and
        // PressEscInWarning refuse all input. Ticks still run if the box user moves time, as the
        // default one does with Advance(3000).
        ++sim_.modalDepth_;
        sim_.messageBoxUser_(sim_);
        --sim_.modalDepth_;
    }

    // Recorded only, so a beep takes no virtual time.
    void PlayBeep() override { sim_.Record(ServiceCall::Kind::Beep); }

    void RequestKeepAwake() override { sim_.Record(ServiceCall::Kind::KeepAwake); }
    void ReleaseKeepAwake() override { sim_.Record(ServiceCall::Kind::ReleaseKeepAwake); }

    core::Text SystemErrorText(uint32_t errorCode) override {
        const auto text = sim_.systemTexts.find(errorCode);
        // A code missing from systemTexts yields an empty text rather than failing.
        return text != sim_.systemTexts.end() ? text->second : core::Text();
    }

  private:
    static model::RequestResult Result(uint32_t errorCode) {
        // Zero means success (a default RequestResult). Any other code becomes a failed result
        // that carries that code.
        return errorCode == 0 ? model::RequestResult{} : model::RequestResult{false, errorCode};
    }

    Simulation& sim_;
};

// Members are built in declaration order. controls, windows and variables are public members
// declared before services_, so they exist when App takes them, and services_ is built before app_
// so that *services_ is valid. sink_ starts as the App itself.
Simulation::Simulation(core::DateTime wallClock, int32_t millisecondsIntoSecond)
    : services_(std::make_unique<Services>(*this)),
      app_(std::make_unique<ui::App>(controls, *services_, windows, variables)),
      sink_(app_.get()),
      messageBoxUser_([](Simulation& sim) { sim.Advance(3000); }) {
    // Only sets the wall clock. The millisecond counter stays at zero and no handler runs until
    // StartProgram.
    clock.SetWallClock(wallClock, millisecondsIntoSecond);
}

Simulation::~Simulation() = default;

model::Services& Simulation::services() {
    return *services_;
}

void Simulation::StartProgram() {
    // Timers are armed before the created handler runs, so ticks that fall due during its wait are
    // dispatched inside it. The window becomes visible only after the handler returns.
    controls.ArmStoredTimers();
    sink_->OnCreated();
    controls.SetVisible(ControlId::MainWindow, true);
}

void Simulation::CloseProgram() {
    // The destroy handler runs while the main window is still visible. Afterwards the window is
    // hidden and the three timers are stopped by setting their period to 0.
    sink_->OnEvent(ControlId::MainWindow, EventKind::Destroyed);
    controls.SetVisible(ControlId::MainWindow, false);
    for (ControlId timer : {ControlId::时钟_倒计时, ControlId::时钟1, ControlId::时钟_定时关机}) {
        controls.SetPeriod(timer, 0);
    }
}

bool Simulation::PressEscInWarning() {
    // The destroyed event goes out before Destroy, so the handler can still read the warning
    // window's controls.
    if (modalDepth_ > 0 || !controls.Visible(ControlId::WarningWindow)) return false;
    sink_->OnEvent(ControlId::WarningWindow, EventKind::Destroyed);
    controls.Destroy(ControlId::WarningWindow);
    return true;
}

void Simulation::Advance(int64_t milliseconds) {
    RunUntil(clock.NowMs() + milliseconds);
}

void Simulation::At(int64_t nowMs, std::function<void()> action) {
    // Actions are kept unsorted. RunUntil scans the list for the earliest one each time, so one
    // can be queued for any time, even from inside a running action.
    userActions_.push_back({nowMs, std::move(action)});
}

// Each pass picks the earliest queued action due by endMs (with equal due times, the first one
// queued wins because the comparison is strict) and the next due timer. Input runs when no timer
// is due or the timer is not due earlier, so input precedes a tick due at the same millisecond.
// The action is moved out and erased before it runs, because it may queue more actions or nest
// this loop, and either would change userActions_. After each step the scan starts again.
void Simulation::RunUntil(int64_t endMs) {
    // Handlers dispatched here may wait or open a box and so run this loop nested, moving time on.
    for (;;) {
        auto input = userActions_.end();
        for (auto it = userActions_.begin(); it != userActions_.end(); ++it) {
            if (it->dueMs <= endMs && (input == userActions_.end() || it->dueMs < input->dueMs)) input = it;
        }
        const std::optional<ControlId> timer = controls.NextDue(endMs);
        if (input != userActions_.end() && (!timer || input->dueMs <= controls.DueAt(*timer))) {
            clock.AdvanceTo(input->dueMs);
            const std::function<void()> action = std::move(input->action);
            userActions_.erase(input);
            action();
            continue;
        }
        if (!timer) break;
        clock.AdvanceTo(controls.DueAt(*timer));
        // TakeTick is called before the handler, so a handler that waits and nests this loop does
        // not receive the same tick a second time.
        controls.TakeTick(*timer);
        sink_->OnEvent(*timer, EventKind::Tick);
    }
    // AdvanceTo never moves backwards. If a nested wait has already passed endMs, time stays where
    // it is.
    clock.AdvanceTo(endMs);
}

bool Simulation::UserCanReach(ControlId id) const {
    const model::ControlDescription* row = controls.Row(id);
    // An unknown control (no row) or any open message box makes the control unreachable.
    if (row == nullptr || modalDepth_ > 0) return false;
    const ControlId window =
        row->parent == ControlId::WarningWindow ? ControlId::WarningWindow : ControlId::MainWindow;
    // A control counts as being in the warning window only if that window is its direct parent;
    // every other control is checked against the main window. The control must itself be visible
    // and enabled as well.
    if (!controls.Visible(window) || !controls.Visible(id) || controls.Disabled(id)) return false;
    if (row->parent == ControlId::分组框1) {
        // Children of 分组框1 also need that group visible and enabled, so disabling the group shuts
        // out everything in it.
        return controls.Visible(ControlId::分组框1) && !controls.Disabled(ControlId::分组框1);
    }
    return true;
}

bool Simulation::Click(ControlId id) {
    if (!UserCanReach(id)) return false;
    // The check state changes before the event, so the handler reads the state the click produced.
    // Controls whose row declares no Clicked event change state silently.
    controls.UserCheck(id);
    if (controls.Row(id)->event == EventKind::Clicked) sink_->OnEvent(id, EventKind::Clicked);
    return true;
}

bool Simulation::Choose(ControlId list, int32_t index) {
    if (!UserCanReach(list)) return false;
    const ControlKind kind = controls.Row(list)->kind;
    if (kind != ControlKind::DropDownList && kind != ControlKind::EditableDropDown) return false;
    // An index outside the current item list is refused, and the selection is left unchanged.
    if (index < 0 || index >= static_cast<int32_t>(controls.Items(list).size())) return false;
    controls.SetSelectedItem(list, index);
    if (controls.Row(list)->event == EventKind::ItemChosen) sink_->OnEvent(list, EventKind::ItemChosen);
    return true;
}

bool Simulation::Type(ControlId id, std::string_view text) {
    if (!UserCanReach(id)) return false;
    const model::ControlDescription& row = *controls.Row(id);
    // Only an edit box that is not read-only, or an editable drop-down, accepts typing. Typing
    // dispatches no event.
    const bool typable =
        (row.kind == ControlKind::EditBox && !row.readOnly) || row.kind == ControlKind::EditableDropDown;
    if (!typable) return false;
    controls.UserType(id, text);
    return true;
}

bool Simulation::DropFiles(std::string_view text) {
    // The platform delivers drops only onto the enabled box the target is attached to.
    if (windows.dropTarget != ControlId::编辑框_文件路径 || !UserCanReach(ControlId::编辑框_文件路径))
        return false;
    // The dropped text reaches the sink unchanged. No control is written here.
    sink_->OnFilesReceived(text);
    return true;
}

void Simulation::FailRequests(ServiceCall::Kind kind, uint32_t errorCode) {
    if (kind == ServiceCall::Kind::SessionAction) sessionError_ = errorCode;
    // Any other kind is ignored.
    if (kind == ServiceCall::Kind::Launch) launchError_ = errorCode;
}

int Simulation::Count(ServiceCall::Kind kind) const {
    int count = 0;
    // A linear count over every recorded call.
    for (const ServiceCall& call : calls) count += call.kind == kind ? 1 : 0;
    return count;
}

const ServiceCall* Simulation::Last(ServiceCall::Kind kind) const {
    // Scans from the end, so the newest call of the kind is found first. The returned pointer
    // points into calls and becomes invalid once more calls are recorded.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->kind == kind) return &*call;
    }
    return nullptr;
}

void Simulation::Record(ServiceCall::Kind kind, int32_t action, bool force, std::string_view text,
                        std::string_view caption) {
    ServiceCall call;
    call.kind = kind;
    call.action = action;
    call.force = force;
    call.text = core::Text(text);
    call.caption = core::Text(caption);
    // The time recorded is the local wall clock at whole-second resolution, which is what tests
    // compare against moments.
    call.at = clock.CurrentTime();
    calls.push_back(std::move(call));
}

}  // namespace sim
