// The warning window's table: one row per control in stored order, constant data the compiler builds.
#include "ui/window_tables.h"

namespace ui {
namespace {

using model::ControlDescription;
using model::EventKind;
using model::WindowDescription;
using C = model::ControlId;
using K = model::ControlKind;
using A = model::Align;

constexpr C kWarning = C::WarningWindow;

// clang-format off
constexpr ControlDescription kControls[] = {
    {.id = C::按钮_取消任务, .kind = K::PushButton, .parent = kWarning, .rect = {9, 96, 99, 32},
     .content = "取消任务", .tabStop = true, .align = A::Center, .event = EventKind::Clicked},
    {.id = C::标签_执行任务类别, .kind = K::Label, .parent = kWarning, .rect = {10, 81, 97, 15},
     .content = "秒后自动执行任务", .align = A::Center},
    {.id = C::标签_倒计时读秒, .kind = K::Label, .parent = kWarning, .rect = {11, 3, 95, 75},
     .content = "55", .accessibleName = "剩余秒数", .liveRegion = true, .align = A::Center,
     .textColor = model::kRed,
     .font = {.face = "宋体", .height = -107, .weight = 400}},
};

constexpr WindowDescription kWindow{
    .id = kWarning, .outerWidth = 124, .outerHeight = 136,
    .titleBar = false, .topmost = true, .visible = false, .hasIcon = false,
    .focusFirstStopOnShow = true, .controls = kControls};
// clang-format on

}  // namespace

const WindowDescription& WarningWindowDescription() {
    return kWindow;
}

}  // namespace ui
