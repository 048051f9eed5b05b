#pragma once

#include <cstdint>
#include <string_view>

namespace model {

// Every control of the program's two windows, by the name it has in the window descriptions, plus the
// two windows themselves (their visible property shows and hides the window): the one list from which
// both the enumeration and the names are made. Order matters: a control's value is its place here.
// clang-format off
#define HZ_CONTROL_IDS(X) \
    /* Main window, in stored order. */ \
    X(标签4) \
    X(组合框_是否提示) \
    X(单选框1) \
    X(编辑框_文件路径) \
    X(编辑框_自定义信息框内容) \
    X(单选框_运行文件) \
    X(单选框_重启计算机) \
    X(单选框_注销计算机) \
    X(单选框_关闭计算机) \
    X(选择框_弹出信息框) \
    X(标签_1) \
    X(组合框_倒计时提示) \
    X(按钮_倒计时提示设置) \
    X(标签_倒计时显示) \
    X(时钟_倒计时) \
    X(标签3) \
    X(标签2) \
    X(标签1) \
    X(编辑框_秒) \
    X(编辑框_分) \
    X(编辑框_时) \
    X(单选框_倒计时) \
    X(单选框_定时) \
    X(标签_关机时间) \
    X(组合框_时) \
    X(组合框_分) \
    X(组合框_秒) \
    X(组合框_日) \
    X(组合框_月) \
    X(组合框_年) \
    X(标签_当前时间) \
    X(时钟1) \
    X(按钮_中止) \
    X(按钮_启动) \
    X(时钟_定时关机) \
    X(分组框1) \
    X(拖放对象1) \
    X(标签5) \
    X(标签6) \
    X(标签7) \
    X(标签8) \
    X(超文本浏览框1) \
    /* Warning window, in stored order. */ \
    X(按钮_取消任务) \
    X(标签_执行任务类别) \
    X(标签_倒计时读秒) \
    /* The windows. */ \
    X(MainWindow) \
    X(WarningWindow) \
    X(None)  /* no control: the parent of a window */
// clang-format on

enum class ControlId : int32_t {
#define HZ_CONTROL_ID_ENUMERATOR(name) name,
    HZ_CONTROL_IDS(HZ_CONTROL_ID_ENUMERATOR)
#undef HZ_CONTROL_ID_ENUMERATOR
};

constexpr int32_t kControlCount = static_cast<int32_t>(ControlId::None);

// The control's name as written in the sources (UTF-8), for test messages and diagnostics.
std::string_view ControlName(ControlId id);

}  // namespace model
