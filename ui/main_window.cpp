// The main window's table: one row per control in stored order (creation and stacking order), constant
// data the compiler builds.
#include <string_view>

#include "core/time_units.h"
#include "model/program_texts.h"
#include "ui/integer_input.h"
#include "ui/warning_lead_items.h"
#include "ui/window_tables.h"

namespace ui {
namespace {

using model::ControlDescription;
using model::EventKind;
using model::WindowDescription;
using C = model::ControlId;
using K = model::ControlKind;
using A = model::Align;

constexpr C kMain = C::MainWindow;
constexpr C kGroup = C::分组框1;

constexpr std::string_view kYesNo[] = {"是", "否"};

// clang-format off
constexpr ControlDescription kControls[] = {
    {.id = C::标签4, .kind = K::Label, .parent = kMain, .rect = {13, 224, 123, 24},
     .content = "任务执行前是否提示："},
    {.id = C::组合框_是否提示, .kind = K::DropDownList, .parent = kMain, .rect = {136, 225, 49, 20},
     .accessibleName = "任务执行前是否提示", .items = kYesNo, .selected = 0, .tabStop = true},
    {.id = C::单选框1, .kind = K::RadioButton, .parent = kGroup, .rect = {252, 20, 81, 16},
     .content = "只弹出信息", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::编辑框_文件路径, .kind = K::EditBox, .parent = kGroup, .rect = {96, 42, 230, 20},
     .content = "将要运行的文件拖拽到此处获得文件路径", .accessibleName = "要运行的文件",
     .disabled = true, .tabStop = true, .readOnly = true},
    {.id = C::编辑框_自定义信息框内容, .kind = K::EditBox, .parent = kGroup, .rect = {96, 68, 230, 20},
     .content = model::kDefaultMessageText, .accessibleName = "信息框内容", .disabled = true, .tabStop = true},
    {.id = C::单选框_运行文件, .kind = K::RadioButton, .parent = kGroup, .rect = {6, 40, 73, 24},
     .content = "运行文件", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::单选框_重启计算机, .kind = K::RadioButton, .parent = kGroup, .rect = {170, 20, 81, 16},
     .content = "重启计算机", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::单选框_注销计算机, .kind = K::RadioButton, .parent = kGroup, .rect = {89, 20, 91, 16},
     .content = "注销计算机", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::单选框_关闭计算机, .kind = K::RadioButton, .parent = kGroup, .rect = {6, 16, 87, 24},
     .content = "关闭计算机", .checked = true, .tabStop = true, .event = EventKind::Clicked},
    {.id = C::选择框_弹出信息框, .kind = K::CheckBox, .parent = kMain, .rect = {15, 140, 81, 16},
     .content = "弹出信息框", .disabled = true, .tabStop = true, .event = EventKind::Clicked},
    {.id = C::标签_1, .kind = K::Label, .parent = kMain, .rect = {13, 200, 119, 20},
     .content = "任务执行前提醒时间："},
    {.id = C::组合框_倒计时提示, .kind = K::DropDownList, .parent = kMain, .rect = {136, 199, 49, 20},
     .accessibleName = "任务执行前提醒时间", .items = warning_lead::kItems, .selected = 0,
     .tabStop = true},
    {.id = C::按钮_倒计时提示设置, .kind = K::PushButton, .parent = kMain, .rect = {188, 197, 48, 24},
     .content = "设置", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::标签_倒计时显示, .kind = K::Label, .parent = kMain, .rect = {240, 200, 100, 20},
     .accessibleName = "剩余时间", .liveRegion = true, .align = A::Right, .textColor = model::kRed},
    {.id = C::时钟_倒计时, .kind = K::Timer, .parent = kMain, .rect = {40, 217, 32, 32},
     .period = core::kMillisecondsPerSecond, .event = EventKind::Tick},
    {.id = C::标签3, .kind = K::Label, .parent = kMain, .rect = {200, 43, 104, 20},
     .content = "秒 后自动执行任务", .visible = false},
    {.id = C::标签2, .kind = K::Label, .parent = kMain, .rect = {135, 43, 25, 20},
     .content = "分钟", .visible = false},
    {.id = C::标签1, .kind = K::Label, .parent = kMain, .rect = {69, 43, 25, 20},
     .content = "小时", .visible = false},
    {.id = C::编辑框_秒, .kind = K::EditBox, .parent = kMain, .rect = {165, 43, 30, 20},
     .content = "0", .accessibleName = "倒计时秒数", .visible = false, .tabStop = true,
     .input = &kIntegerInput, .align = A::Right},
    {.id = C::编辑框_分, .kind = K::EditBox, .parent = kMain, .rect = {100, 43, 30, 20},
     .content = "0", .accessibleName = "倒计时分钟数", .visible = false, .tabStop = true,
     .input = &kIntegerInput, .align = A::Right},
    {.id = C::编辑框_时, .kind = K::EditBox, .parent = kMain, .rect = {35, 43, 30, 20},
     .content = "0", .accessibleName = "倒计时小时数", .visible = false, .tabStop = true,
     .input = &kIntegerInput, .align = A::Right},
    {.id = C::单选框_倒计时, .kind = K::RadioButton, .parent = kMain, .rect = {270, 20, 82, 16},
     .content = "倒计时任务", .tabStop = true, .handCursor = true, .event = EventKind::Clicked},
    {.id = C::单选框_定时, .kind = K::RadioButton, .parent = kMain, .rect = {270, 2, 74, 17},
     .content = "定时任务", .checked = true, .tabStop = true, .handCursor = true,
     .event = EventKind::Clicked},
    {.id = C::标签_关机时间, .kind = K::Label, .parent = kMain, .rect = {5, 20, 240, 16},
     .textColor = model::kRed},
    {.id = C::组合框_时, .kind = K::EditableDropDown, .parent = kMain, .rect = {184, 43, 50, 20},
     .accessibleName = "时", .tabStop = true},
    {.id = C::组合框_分, .kind = K::EditableDropDown, .parent = kMain, .rect = {240, 43, 50, 20},
     .accessibleName = "分", .tabStop = true},
    {.id = C::组合框_秒, .kind = K::EditableDropDown, .parent = kMain, .rect = {296, 43, 50, 20},
     .accessibleName = "秒", .tabStop = true},
    {.id = C::组合框_日, .kind = K::EditableDropDown, .parent = kMain, .rect = {128, 43, 50, 20},
     .accessibleName = "日", .tabStop = true},
    {.id = C::组合框_月, .kind = K::EditableDropDown, .parent = kMain, .rect = {73, 43, 50, 20},
     .accessibleName = "月", .tabStop = true, .event = EventKind::ItemChosen},
    {.id = C::组合框_年, .kind = K::DropDownList, .parent = kMain, .rect = {5, 43, 62, 20},
     .accessibleName = "年", .tabStop = true},
    {.id = C::标签_当前时间, .kind = K::Label, .parent = kMain, .rect = {5, 4, 240, 16}},
    {.id = C::时钟1, .kind = K::Timer, .parent = kMain, .rect = {0, 217, 32, 32},
     .period = core::kMillisecondsPerSecond, .event = EventKind::Tick},
    {.id = C::按钮_中止, .kind = K::PushButton, .parent = kMain, .rect = {267, 223, 75, 24},
     .content = "中止", .disabled = true, .tabStop = true, .event = EventKind::Clicked},
    {.id = C::按钮_启动, .kind = K::PushButton, .parent = kMain, .rect = {188, 222, 75, 25},
     .content = "启动", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::时钟_定时关机, .kind = K::Timer, .parent = kMain, .rect = {80, 217, 32, 32},
     .period = core::kMillisecondsPerSecond, .event = EventKind::Tick},
    {.id = C::分组框1, .kind = K::GroupBox, .parent = kMain, .rect = {8, 69, 336, 99},
     .content = "选择要执行的任务"},
    {.id = C::拖放对象1, .kind = K::FileDropTarget, .parent = kMain, .rect = {88, 217, 32, 32},
     .event = EventKind::FilesReceived},
    // Four empty white masks over the web view's edges leave only its inner band visible.
    {.id = C::标签5, .kind = K::Label, .parent = kMain, .rect = {0, 156, 344, 16}},
    {.id = C::标签6, .kind = K::Label, .parent = kMain, .rect = {-16, 160, 24, 40}},
    {.id = C::标签7, .kind = K::Label, .parent = kMain, .rect = {344, 152, 24, 48}},
    {.id = C::标签8, .kind = K::Label, .parent = kMain, .rect = {0, 194, 352, 12}},
    {.id = C::超文本浏览框1, .kind = K::WebView, .parent = kMain, .rect = {6, 160, 360, 40},
     .accessibleName = "公告", .tabStop = true},
};
// clang-format on

constexpr WindowDescription kWindow{
    .id = kMain, .title = model::kProgramTitle, .outerWidth = 357, .outerHeight = 284, .controls = kControls};

}  // namespace

const WindowDescription& MainWindowDescription() {
    return kWindow;
}

}  // namespace ui
