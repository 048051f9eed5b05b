#include "ui/cancel_outcome.h"

#include <string>

#include "core/convert.h"

namespace ui {

void CancelOutcome::Say(int64_t pid, std::string_view what) {
    lines_.push_back(core::JoinTexts({"进程 ", std::to_string(pid), "：", what, "\n"}));
}

void CancelOutcome::Add(int64_t pid, model::StopAnswer answer) {
    using model::StopAnswer;
    switch (answer) {
        case StopAnswer::Stopped:
            ++stopped_;
            return;
        case StopAnswer::NothingPending:
            return;
        case StopAnswer::Executing:
            return Say(pid, "任务已在执行，无法中止。");
        case StopAnswer::Busy:
            return Say(pid, "有对话框打开，未能按下“中止”。");
    }
}

void CancelOutcome::AddUnreachable(int64_t pid, std::string_view reason) {
    Say(pid, core::JoinTexts({"无法联系该实例（", reason, "），未中止其任务。"}));
}

void CancelOutcome::AddNotThisProgram(int64_t pid) {
    Say(pid, "不是本程序，未计入。");
}

core::Text CancelOutcome::Report() const {
    core::Text report;
    for (const core::Text& line : lines_) report += line;
    return report;
}

core::Text UnregisteredInstanceNotice(std::string_view name, bool taken) {
    if (taken) return core::JoinTexts({"会话总线上的名称 ", name, " 已被占用：--cancel 无法联系本程序。\n"});
    return core::JoinTexts({"无法在会话总线上注册名称 ", name, "：--cancel 无法联系本程序。\n"});
}

core::Text NoSessionBusNotice() {
    return "无法连接用户的会话总线：没有可联系的实例。\n";
}

}  // namespace ui
