#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/combo_list.h"
#include "model/controls.h"
#include "model/window_description.h"
#include "tests/sim/virtual_clock.h"
#include "ui/window_tables.h"

namespace sim {

using model::ControlId;

// The two windows' controls in memory, initialised from the window tables, with the behaviour of the
// real ones: radio groups by parent, selection clamping, the text a combo box shows, and timers that
// keep their period and phase in virtual time.
class SimControls final : public model::Controls {
  public:
    explicit SimControls(const VirtualClock& clock);

    bool Visible(ControlId id) const override;
    void SetVisible(ControlId id, bool visible) override;
    bool Disabled(ControlId id) const override;
    void SetDisabled(ControlId id, bool disabled) override;
    core::Text Caption(ControlId id) const override;
    void SetCaption(ControlId id, std::string_view caption) override;
    core::Text GetText(ControlId id) const override;
    void SetText(ControlId id, std::string_view text) override;
    int32_t SelectedItem(ControlId id) const override;
    void SetSelectedItem(ControlId id, int32_t index) override;
    void AddItem(ControlId id, std::string_view text, int32_t value) override;
    void Clear(ControlId id) override;
    bool Checked(ControlId id) const override;
    int32_t Period(ControlId id) const override;
    void SetPeriod(ControlId id, int32_t milliseconds) override;
    void Announce(ControlId id) override;

    // What a screen reader was told to read: the control, the wall clock's second, and its caption then.
    struct Announcement {
        ControlId id;
        core::DateTime at;
        core::Text caption;
    };
    const std::vector<Announcement>& Announcements() const { return announcements_; }

    // Windows. The main window's table is loaded on construction. A window's controls exist while it
    // does: reads of a destroyed window's control give the empty value and writes are ignored.
    void Load(const model::WindowDescription& window);
    void Destroy(ControlId window);
    bool Exists(ControlId id) const;

    // The table row of a control; null for the windows.
    const model::ControlDescription* Row(ControlId id) const { return state_[Index(id)].row; }
    std::vector<core::Text> Items(ControlId id) const;
    bool Running(ControlId id) const { return state_[Index(id)].running; }

    // What the user does: checks a radio button (and unchecks the others of its group), toggles a
    // check box, types into an edit field. No event is raised here.
    void UserCheck(ControlId id);
    void UserType(ControlId id, std::string_view text);

    // Timers. Extra milliseconds added to each interval (the first after arming included); 0 if unset.
    using Jitter = std::function<int32_t(ControlId)>;
    void SetJitter(Jitter jitter) { jitter_ = std::move(jitter); }
    // The timer whose tick falls due first (earlier armed first on a tie), if any is due by `limitMs`.
    std::optional<ControlId> NextDue(int64_t limitMs) const;
    int64_t DueAt(ControlId id) const { return state_[Index(id)].dueMs; }
    // Takes the due tick of `id` at the clock's time: the next one falls due an interval after this
    // one was due; periods that passed meanwhile are not made up (one tick pending at most).
    void TakeTick(ControlId id);
    // Arms every timer whose table period is positive, as creating the window does.
    void ArmStoredTimers();

  private:
    struct State {
        const model::ControlDescription* row = nullptr;
        ControlId window = ControlId::None;  // the window a control belongs to; None for a window
        bool exists = false;                 // windows: loaded and not destroyed
        bool visible = false;
        bool disabled = false;
        bool checked = false;
        core::Text caption;
        core::Text text;        // edit box text
        model::ComboList list;  // a combo box's items, selection and field, by the real list's rules
        int32_t period = 0;
        bool running = false;
        int64_t dueMs = 0;
        uint64_t armOrder = 0;
    };

    static size_t Index(ControlId id) { return static_cast<size_t>(id); }
    State& At(ControlId id) { return state_[Index(id)]; }
    const State& At(ControlId id) const { return state_[Index(id)]; }
    bool Is(ControlId id, model::ControlKind kind) const;
    bool IsCombo(ControlId id) const;
    void Arm(State& timer);
    int32_t Interval(ControlId id) const;

    const VirtualClock& clock_;
    std::array<State, model::kControlCount> state_{};
    Jitter jitter_;
    uint64_t armCount_ = 0;
    std::vector<Announcement> announcements_;
};

}  // namespace sim
