#include "tests/sim/sim_controls.h"

#include "model/controls_rules.h"

namespace sim {

using model::ControlKind;

SimControls::SimControls(const VirtualClock& clock) : clock_(clock) {
    Load(ui::MainWindowDescription());
}

void SimControls::Load(const model::WindowDescription& window) {
    if (Exists(window.id)) return;
    // Windows are loaded hidden; the runtime shows them.
    At(window.id) = State{};
    At(window.id).exists = true;
    for (const model::ControlDescription& row : window.controls) {
        State& s = At(row.id);
        s = State{};
        s.row = &row;
        s.window = window.id;
        s.visible = row.visible;
        s.disabled = row.disabled;
        s.checked = row.checked;
        if (model::IsComboBox(row.kind)) {
            s.list.Reset(row);
        } else if (row.kind == ControlKind::EditBox) {
            s.text = row.content;
        } else {
            s.caption = row.content;
        }
        s.period = row.period;
    }
}

void SimControls::Destroy(ControlId window) {
    if (!Exists(window)) return;
    for (State& s : state_) {
        if (s.window == window) s.running = false;  // the window's timers go with it
    }
    At(window).exists = false;
    At(window).visible = false;
}

bool SimControls::Exists(ControlId id) const {
    if (!model::IsValidControl(id)) return false;
    const State& s = At(id);
    return s.window == ControlId::None ? s.exists : At(s.window).exists;
}

bool SimControls::Is(ControlId id, ControlKind kind) const {
    return Exists(id) && Row(id) != nullptr && Row(id)->kind == kind;
}

bool SimControls::IsCombo(ControlId id) const {
    return Exists(id) && Row(id) != nullptr && model::IsComboBox(Row(id)->kind);
}

bool SimControls::Visible(ControlId id) const {
    return Exists(id) && At(id).visible;
}

void SimControls::SetVisible(ControlId id, bool visible) {
    if (Exists(id)) At(id).visible = visible;
}

bool SimControls::Disabled(ControlId id) const {
    return Exists(id) && At(id).disabled;
}

void SimControls::SetDisabled(ControlId id, bool disabled) {
    if (Exists(id)) At(id).disabled = disabled;
}

void SimControls::Announce(ControlId id) {
    if (Exists(id)) announcements_.push_back({id, clock_.CurrentTime(), At(id).caption});
}

core::Text SimControls::Caption(ControlId id) const {
    return Exists(id) ? At(id).caption : core::Text();
}

void SimControls::SetCaption(ControlId id, std::string_view caption) {
    if (Exists(id)) At(id).caption = core::Text(caption);
}

core::Text SimControls::GetText(ControlId id) const {
    if (!model::IsValidControl(id)) return {};
    const State& s = At(id);
    if (model::IsComboBox(s.row != nullptr ? s.row->kind : ControlKind::Label)) return s.list.Text();
    return s.text;
}

void SimControls::SetText(ControlId id, std::string_view text) {
    if (Is(id, ControlKind::EditBox)) At(id).text = core::Text(text);
    if (Is(id, ControlKind::EditableDropDown)) At(id).list.SetText(text);
}

int32_t SimControls::SelectedItem(ControlId id) const {
    return IsCombo(id) ? At(id).list.Selected() : -1;
}

void SimControls::SetSelectedItem(ControlId id, int32_t index) {
    if (IsCombo(id)) At(id).list.Select(index);
}

void SimControls::AddItem(ControlId id, std::string_view text, int32_t value) {
    if (IsCombo(id)) At(id).list.Add(text, value);
}

void SimControls::Clear(ControlId id) {
    if (IsCombo(id)) At(id).list.Clear();
}

std::vector<core::Text> SimControls::Items(ControlId id) const {
    std::vector<core::Text> texts;
    for (const model::ComboList::Item& item : At(id).list.Items()) texts.push_back(item.text);
    return texts;
}

bool SimControls::Checked(ControlId id) const {
    return Exists(id) && At(id).checked;
}

void SimControls::UserCheck(ControlId id) {
    State& s = At(id);
    if (Is(id, ControlKind::CheckBox)) {
        s.checked = !s.checked;
        return;
    }
    if (!Is(id, ControlKind::RadioButton)) return;
    for (State& other : state_) {
        if (other.row != nullptr && other.row->kind == ControlKind::RadioButton &&
            other.row->parent == s.row->parent) {
            other.checked = false;
        }
    }
    s.checked = true;
}

void SimControls::UserType(ControlId id, std::string_view text) {
    SetText(id, text);
}

int32_t SimControls::Period(ControlId id) const {
    return Exists(id) ? At(id).period : 0;
}

void SimControls::SetPeriod(ControlId id, int32_t milliseconds) {
    if (!Is(id, ControlKind::Timer)) return;
    State& s = At(id);
    const model::TimerWrite write = model::NextTimerPeriod(s.period, milliseconds);
    if (write.action == model::TimerWrite::Action::Keep) return;
    s.period = write.period;
    s.running = false;
    if (write.action == model::TimerWrite::Action::Restart) Arm(s);
}

void SimControls::ArmStoredTimers() {
    for (State& s : state_) {
        if (s.row != nullptr && s.row->kind == ControlKind::Timer && s.period > 0 && Exists(s.row->id))
            Arm(s);
    }
}

int32_t SimControls::Interval(ControlId id) const {
    return At(id).period + (jitter_ ? jitter_(id) : 0);
}

void SimControls::Arm(State& timer) {
    timer.running = true;
    timer.armOrder = ++armCount_;
    timer.dueMs = clock_.NowMs() + Interval(timer.row->id);
}

std::optional<ControlId> SimControls::NextDue(int64_t limitMs) const {
    const State* first = nullptr;
    for (const State& s : state_) {
        if (!s.running || s.dueMs > limitMs) continue;
        if (first == nullptr || s.dueMs < first->dueMs ||
            (s.dueMs == first->dueMs && s.armOrder < first->armOrder)) {
            first = &s;
        }
    }
    if (first == nullptr) return std::nullopt;
    return first->row->id;
}

void SimControls::TakeTick(ControlId id) {
    State& s = At(id);
    s.dueMs += Interval(id);
    while (s.dueMs <= clock_.NowMs()) s.dueMs += s.period;
}

}  // namespace sim
