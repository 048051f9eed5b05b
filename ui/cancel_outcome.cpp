#include "ui/cancel_outcome.h"

#include <string>

#include "core/convert.h"

namespace ui {

void CancelOutcome::Add(int64_t pid, model::StopAnswer answer) {
    using model::StopAnswer;
    const std::string process = std::to_string(pid);
    switch (answer) {
        case StopAnswer::Stopped:
            ++stopped_;
            return;
        case StopAnswer::NothingPending:
            return;
        case StopAnswer::Executing:
            lines_.push_back(core::JoinTexts({"进程 ", process, "：任务已在执行，无法中止。\n"}));
            return;
        case StopAnswer::Busy:
            lines_.push_back(core::JoinTexts({"进程 ", process, "：有对话框打开，未能按下“中止”。\n"}));
            return;
    }
}

void CancelOutcome::AddUnreachable(int64_t pid, std::string_view reason) {
    lines_.push_back(core::JoinTexts(
        {"进程 ", std::to_string(pid), "：无法联系该实例（", reason, "），未中止其任务。\n"}));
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
