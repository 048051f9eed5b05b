// The rules of the Controls contract each implementation calls (model/controls_rules.h). The contract
// itself runs against each implementation from tests/helpers/controls_contract_cases.h.
#include "model/controls_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/controls.h"

namespace {

using model::ControlDescription;
using model::ControlId;
using model::ControlKind;
using Action = model::TimerWrite::Action;

TEST(ControlsRules, TimerPeriodWrites) {
    const struct {
        const char* name;
        int32_t stored;
        int32_t written;
        int32_t period;
        Action action;
    } cases[] = {
        {"the stored period again keeps the phase", 1000, 1000, 1000, Action::Keep},
        {"a stopped timer stopped again", 0, 0, 0, Action::Keep},
        {"a negative write on a stopped timer", 0, -1, 0, Action::Keep},
        {"the stop value on a stopped timer", 0, model::kTimerStop, 0, Action::Keep},
        {"zero stops", 1000, 0, 0, Action::Stop},
        {"the stop value stops", 1000, model::kTimerStop, 0, Action::Stop},
        {"the other stop value stops", 700, model::kTimerStopAlt, 0, Action::Stop},
        {"a new period restarts", 1000, 500, 500, Action::Restart},
        {"a stopped timer starts", 0, 1000, 1000, Action::Restart},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const model::TimerWrite write = model::NextTimerPeriod(c.stored, c.written);
        EXPECT_EQ(write.period, c.period);
        EXPECT_EQ(write.action, c.action);
    }
}

TEST(ControlsRules, SelectionClamp) {
    const struct {
        int32_t index;
        int32_t count;
        int32_t selected;
    } cases[] = {{0, 3, 0},   {2, 3, 2},  {3, 3, 2},  {INT32_MAX, 3, 2}, {-1, 3, -1},
                 {-7, 3, -1}, {0, 0, -1}, {5, 0, -1}, {INT32_MIN, 3, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(model::ClampSelection(c.index, c.count), c.selected) << c.index << " of " << c.count;
    }
}

TEST(ControlsRules, ValidControls) {
    EXPECT_TRUE(model::IsValidControl(ControlId::标签4));
    EXPECT_TRUE(model::IsValidControl(ControlId::WarningWindow));
    EXPECT_FALSE(model::IsValidControl(ControlId::None));
    EXPECT_FALSE(model::IsValidControl(static_cast<ControlId>(-1)));
    EXPECT_FALSE(model::IsValidControl(static_cast<ControlId>(model::kControlCount + 1)));
}

TEST(ControlsRules, ListsShowAsManyItemsAsFitBelowTheField) {
    EXPECT_EQ(model::VisibleListItems(20, 14), 10);  // 140 pixels for the list
    EXPECT_EQ(model::VisibleListItems(20, 15), 9);
    EXPECT_EQ(model::VisibleListItems(150, 14), 1);  // at least one
    EXPECT_EQ(model::VisibleListItems(200, 14), 1);
}

TEST(ControlsRules, GroupBoxesAreCreatedBeforeTheirControls) {
    constexpr ControlId kMain = ControlId::MainWindow;
    const ControlDescription rows[] = {
        {.id = ControlId::单选框_运行文件,
         .kind = ControlKind::RadioButton,
         .parent = ControlId::分组框1,
         .rect = {}},
        {.id = ControlId::按钮_启动, .kind = ControlKind::PushButton, .parent = kMain, .rect = {}},
        {.id = ControlId::None,
         .kind = ControlKind::Label,
         .parent = kMain,
         .rect = {}},  // no control: skipped
        {.id = ControlId::分组框1, .kind = ControlKind::GroupBox, .parent = kMain, .rect = {}},
        {.id = ControlId::单选框_关闭计算机,
         .kind = ControlKind::RadioButton,
         .parent = ControlId::分组框1,
         .rect = {}},
    };
    std::vector<size_t> order;
    model::ForEachInCreationOrder(rows, [&](size_t index, const ControlDescription& row) {
        EXPECT_EQ(&row, &rows[index]);
        order.push_back(index);
    });
    EXPECT_EQ(order, (std::vector<size_t>{3, 0, 1, 4}));
}

}  // namespace
