#pragma once

// The cases of the Controls contract (model/controls.h), written once and run against every
// implementation: the simulated controls natively, the Qt widgets and the Win32 windows. Each test
// file loads a main window with these controls and calls RunControlsContract on its implementation:
//   组合框_年 a drop-down list and 组合框_月 an editable one (any initial items: each case clears them),
//   时钟_倒计时 a timer, 按钮_启动 a push button,
//   单选框_定时 (checked) and 单选框_倒计时 (not checked): radio buttons of one group.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/controls.h"

namespace contract {

using model::ControlId;

// One write to a list, in the order a case lists them.
struct ListStep {
    enum class Op {
        Fill,    // appends the items "1" to "value" (values 1 to value)
        Select,  // writes the selected item
        Clear,
        Type,  // writes the field's text (editable lists only)
    };
    Op op;
    int32_t value = 0;
    const char* text = "";
};

// A list is cleared, takes the steps, and then reads `selected` and shows `text` in its field.
struct ListCase {
    const char* name;
    std::vector<ListStep> steps;
    int32_t selected;
    const char* text;
    bool editableOnly = false;
};

inline std::vector<ListCase> ListCases() {
    using Op = ListStep::Op;
    return {
        {"adding selects nothing and leaves the field empty", {{Op::Fill, 30}}, -1, ""},
        {"an index in range selects its item", {{Op::Fill, 30}, {Op::Select, 4}}, 4, "5"},
        {"the first item", {{Op::Fill, 30}, {Op::Select, 0}}, 0, "1"},
        {"the last item", {{Op::Fill, 30}, {Op::Select, 29}}, 29, "30"},
        {"past the last selects the last", {{Op::Fill, 30}, {Op::Select, 40}}, 29, "30"},
        {"-1 selects none", {{Op::Fill, 30}, {Op::Select, 4}, {Op::Select, -1}}, -1, ""},
        {"any lower index selects none", {{Op::Fill, 30}, {Op::Select, 4}, {Op::Select, -7}}, -1, ""},
        {"the stop value is a negative index",
         {{Op::Fill, 30}, {Op::Select, 3}, {Op::Select, model::kTimerStop}},
         -1,
         ""},
        {"an empty list selects none at 0", {{Op::Select, 0}}, -1, ""},
        {"an empty list selects none past its end", {{Op::Select, 5}}, -1, ""},
        {"an empty list selects none at -1", {{Op::Select, -1}}, -1, ""},
        {"clearing removes the items and empties the field",
         {{Op::Fill, 30}, {Op::Select, 4}, {Op::Clear}},
         -1,
         ""},
        {"a cleared list selects none", {{Op::Fill, 30}, {Op::Clear}, {Op::Select, 3}}, -1, ""},
        {"a list filled again after clearing",
         {{Op::Fill, 30}, {Op::Clear}, {Op::Fill, 3}, {Op::Select, 7}},
         2,
         "3"},
        {"adding to an empty editable list keeps what its field shows",
         {{Op::Type, 0, "7"}, {Op::Fill, 3}},
         -1,
         "7",
         true},
        {"selecting writes the item into the field, the same index too",
         {{Op::Fill, 3}, {Op::Select, 1}, {Op::Type, 0, "x"}, {Op::Select, 1}},
         1,
         "2",
         true},
        {"clearing empties a typed field", {{Op::Fill, 3}, {Op::Type, 0, "x"}, {Op::Clear}}, -1, "", true},
    };
}

// A timer's period after writing `first` and then `then`.
struct PeriodCase {
    const char* name;
    int32_t first;
    int32_t then;
    int32_t period;
};

inline constexpr PeriodCase kPeriodCases[] = {
    {"a positive period is kept", 0, 1000, 1000},
    {"zero stops", 1000, 0, 0},
    {"the stop value counts as 0", 1000, model::kTimerStop, 0},
    {"the other stop value counts as 0", 1000, model::kTimerStopAlt, 0},
    {"any negative write counts as 0", 1000, -5, 0},
    {"the stored period again", 1000, 1000, 1000},
    {"a new period", 1000, 500, 500},
    {"a stop value on a stopped timer", model::kTimerStop, model::kTimerStop, 0},
    {"started again after a stop", model::kTimerStopAlt, 700, 700},
};

inline void TakeStep(model::Controls& controls, ControlId list, const ListStep& step) {
    switch (step.op) {
        case ListStep::Op::Fill:
            for (int32_t i = 1; i <= step.value; ++i) controls.AddItem(list, std::to_string(i), i);
            return;
        case ListStep::Op::Select:
            controls.SetSelectedItem(list, step.value);
            return;
        case ListStep::Op::Clear:
            controls.Clear(list);
            return;
        case ListStep::Op::Type:
            controls.SetText(list, step.text);
            return;
    }
}

// Every case against `controls`; each failure names its case.
inline void RunControlsContract(model::Controls& controls) {
    const struct {
        ControlId id;
        bool editable;
    } lists[] = {{ControlId::组合框_年, false}, {ControlId::组合框_月, true}};
    for (const auto& list : lists) {
        for (const ListCase& c : ListCases()) {
            if (c.editableOnly && !list.editable) continue;
            SCOPED_TRACE(std::string(model::ControlName(list.id)) + ": " + c.name);
            controls.Clear(list.id);
            for (const ListStep& step : c.steps) TakeStep(controls, list.id, step);
            EXPECT_EQ(controls.SelectedItem(list.id), c.selected);
            EXPECT_EQ(controls.GetText(list.id), c.text);
        }
    }

    for (const PeriodCase& c : kPeriodCases) {
        SCOPED_TRACE(c.name);
        controls.SetPeriod(ControlId::时钟_倒计时, c.first);
        controls.SetPeriod(ControlId::时钟_倒计时, c.then);
        EXPECT_EQ(controls.Period(ControlId::时钟_倒计时), c.period);
    }
    controls.SetPeriod(ControlId::时钟_倒计时, 0);

    {
        SCOPED_TRACE("a period written to a control that is not a timer changes nothing");
        controls.SetPeriod(ControlId::按钮_启动, 500);
        EXPECT_EQ(controls.Period(ControlId::按钮_启动), 0);
    }
    {
        SCOPED_TRACE("the radio buttons of a group as the table checks them; a push button is not checked");
        EXPECT_TRUE(controls.Checked(ControlId::单选框_定时));
        EXPECT_FALSE(controls.Checked(ControlId::单选框_倒计时));
        EXPECT_FALSE(controls.Checked(ControlId::按钮_启动));
    }
    {
        SCOPED_TRACE("no control: reads give the empty value, writes change nothing");
        const ControlId none = ControlId::None;
        controls.SetPeriod(none, 1000);
        controls.SetSelectedItem(none, 0);
        controls.AddItem(none, "1", 1);
        controls.Clear(none);
        controls.SetCaption(none, "x");
        controls.SetText(none, "x");
        controls.SetVisible(none, true);
        controls.SetDisabled(none, true);
        controls.Announce(none);
        EXPECT_EQ(controls.Period(none), 0);
        EXPECT_EQ(controls.SelectedItem(none), -1);
        EXPECT_EQ(controls.GetText(none), "");
        EXPECT_EQ(controls.Caption(none), "");
        EXPECT_FALSE(controls.Checked(none));
        EXPECT_FALSE(controls.Visible(none));
        EXPECT_FALSE(controls.Disabled(none));
    }
}

}  // namespace contract
