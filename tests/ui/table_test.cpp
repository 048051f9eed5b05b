#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "model/accessible_name.h"
#include "model/window_description.h"
#include "ui/window_tables.h"

namespace ui {
namespace {

using model::ControlDescription;
using model::ControlId;
using model::WindowDescription;

TEST(WindowTables, NamesAreUniqueAndParentsComeFirst) {
    std::set<ControlId> seen;
    for (const WindowDescription* window : {&MainWindowDescription(), &WarningWindowDescription()}) {
        std::set<ControlId> created{window->id};
        for (const ControlDescription& row : window->controls) {
            SCOPED_TRACE(model::ControlName(row.id));
            EXPECT_TRUE(seen.insert(row.id).second);
            EXPECT_TRUE(created.count(row.parent) == 1 ||
                        (row.parent == ControlId::分组框1 && window->id == ControlId::MainWindow));
            created.insert(row.id);
        }
    }
    EXPECT_EQ(MainWindowDescription().controls.size(), 42u);
    EXPECT_EQ(WarningWindowDescription().controls.size(), 3u);
}

TEST(WindowTables, MainWindowIsInStoredOrder) {
    const std::vector<std::string_view> stored = {
        u8"标签4",
        u8"组合框_是否提示",
        u8"单选框1",
        u8"编辑框_文件路径",
        u8"编辑框_自定义信息框内容",
        u8"单选框_运行文件",
        u8"单选框_重启计算机",
        u8"单选框_注销计算机",
        u8"单选框_关闭计算机",
        u8"选择框_弹出信息框",
        u8"标签_1",
        u8"组合框_倒计时提示",
        u8"按钮_倒计时提示设置",
        u8"标签_倒计时显示",
        u8"时钟_倒计时",
        u8"标签3",
        u8"标签2",
        u8"标签1",
        u8"编辑框_秒",
        u8"编辑框_分",
        u8"编辑框_时",
        u8"单选框_倒计时",
        u8"单选框_定时",
        u8"标签_关机时间",
        u8"组合框_时",
        u8"组合框_分",
        u8"组合框_秒",
        u8"组合框_日",
        u8"组合框_月",
        u8"组合框_年",
        u8"标签_当前时间",
        u8"时钟1",
        u8"按钮_中止",
        u8"按钮_启动",
        u8"时钟_定时关机",
        u8"分组框1",
        u8"拖放对象1",
        u8"标签5",
        u8"标签6",
        u8"标签7",
        u8"标签8",
        u8"超文本浏览框1",
    };
    std::vector<std::string_view> names;
    for (const ControlDescription& row : MainWindowDescription().controls)
        names.push_back(model::ControlName(row.id));
    EXPECT_EQ(names, stored);
    EXPECT_EQ(MainWindowDescription().title,
              "\xBA\xCC\xD6\xDB\xB6\xA8\xCA\xB1\xB9\xD8\xBB\xFA"
              "1.0");  // 禾舟定时关机1.0
}

// A control without a caption of its own is named in its row: every input the user reaches, and the
// labels whose text alone would not say what they show; names are unique within a window. The two
// live regions are the countdown line and the warning's digits.
TEST(WindowTables, EveryInputHasAnAccessibleName) {
    using K = model::ControlKind;
    std::set<ControlId> live;
    for (const WindowDescription* window : {&MainWindowDescription(), &WarningWindowDescription()}) {
        std::set<std::string_view> names;
        for (const ControlDescription& row : window->controls) {
            SCOPED_TRACE(model::ControlName(row.id));
            const bool input = row.kind == K::EditBox || row.kind == K::DropDownList ||
                               row.kind == K::EditableDropDown || row.kind == K::WebView;
            if (input) {
                EXPECT_FALSE(row.accessibleName.empty());
            }
            if (!row.accessibleName.empty()) {
                EXPECT_TRUE(names.insert(row.accessibleName).second);
            }
            if (row.liveRegion) {
                live.insert(row.id);
                EXPECT_FALSE(row.accessibleName.empty());
            }
        }
    }
    EXPECT_EQ(live, (std::set<ControlId>{ControlId::标签_倒计时显示, ControlId::标签_倒计时读秒}));
}

TEST(AccessibleName, ALabelSaysWhatItIsAndWhatItShows) {
    using K = model::ControlKind;
    auto row = [](K kind, const char* name) {
        return ControlDescription{.id = ControlId::标签_倒计时显示,
                                  .kind = kind,
                                  .parent = ControlId::MainWindow,
                                  .rect = {0, 0, 1, 1},
                                  .accessibleName = name};
    };
    const struct {
        const char* what;
        ControlDescription row;
        const char* caption;
        const char* name;
    } cases[] = {
        {"label with text", row(K::Label, "Left"), "1:09", "Left：1:09"},
        {"label without text", row(K::Label, "Left"), "", "Left"},
        {"input: the name alone", row(K::EditBox, "Hours"), "12", "Hours"},
        {"no name: the system's", row(K::Label, ""), "text", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(model::AccessibleName(c.row, c.caption), c.name);
    }
}

}  // namespace
}  // namespace ui
