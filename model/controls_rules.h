#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "model/control_id.h"
#include "model/window_description.h"

// The rules of the Controls contract (model/controls.h) that every implementation follows: the
// Windows and Qt platforms and the simulated one in the tests call these, so that each rule is
// written once.
namespace model {

// A ControlId that names a control or a window (not None, not out of range).
constexpr bool IsValidControl(ControlId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= 0 && value < kControlCount;
}

// What writing a timer's period does. A negative write counts as 0; writing the stored period changes
// nothing (a running timer keeps its phase); 0 stops the timer; any other period restarts it, its
// first tick one period after the write.
struct TimerWrite {
    enum class Action { Keep, Stop, Restart };
    int32_t period;  // the period stored after the write
    Action action;
};

constexpr TimerWrite NextTimerPeriod(int32_t stored, int32_t written) {
    const int32_t period = std::max(written, 0);
    if (period == stored) return {stored, TimerWrite::Action::Keep};
    return {period, period == 0 ? TimerWrite::Action::Stop : TimerWrite::Action::Restart};
}

// The item a write of `index` selects in a list of `count` items: past the last, the last; a negative
// index or an empty list, none (-1).
constexpr int32_t ClampSelection(int32_t index, int32_t count) {
    if (index < 0 || count <= 0) return -1;
    return std::min(index, count - 1);
}

// A combo box's closed field and its open list span this many pixels (at 96 DPI) together, so that
// the open list shows several items.
constexpr int32_t kComboListSpan = 160;

// How many items the open list shows below a field `fieldHeight` tall when each item is `itemHeight`
// tall (pixels of the same scale): as many as fit in the rest of the span, at least one.
constexpr int32_t VisibleListItems(int32_t fieldHeight, int32_t itemHeight) {
    return itemHeight <= 0 ? 1 : std::max(1, (kComboListSpan - fieldHeight) / itemHeight);
}

// Whether some row of `rows` lies in `row` (a group box holding controls).
constexpr bool IsParentRow(std::span<const ControlDescription> rows, const ControlDescription& row) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const ControlDescription& other) { return other.parent == row.id; });
}

// The order controls are created in: a group box may come after the controls placed in it, so the
// rows that hold others come first, then the rest, each in table order. Calls `create(index, row)` for
// every row with a valid id. Whatever the creation order, the table order is the stacking order (an
// earlier row lies above a later one with the same parent) and the order of the Tab stops.
template <typename Create>
void ForEachInCreationOrder(std::span<const ControlDescription> rows, Create create) {
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (IsParentRow(rows, rows[i]) != (pass == 0) || !IsValidControl(rows[i].id)) continue;
            create(i, rows[i]);
        }
    }
}

}  // namespace model
