#include "scheduler/failure_message.h"

#include <string>

#include "core/convert.h"

namespace scheduler {

core::Text FailureDetail(std::string_view systemText, uint32_t errorCode) {
    if (!systemText.empty()) return core::Text(systemText);
    return core::JoinTexts({"错误代码 ", std::to_string(errorCode)});
}

core::Text SessionFailureMessage(model::SessionAction action, std::string_view detail) {
    std::string_view task;
    switch (action) {
        case model::SessionAction::ShutDown:
            task = "关闭计算机失败：";
            break;
        case model::SessionAction::Restart:
            task = "重启计算机失败：";
            break;
        case model::SessionAction::LogOff:
            task = "注销计算机失败：";
            break;
    }
    return core::JoinTexts({task, detail});
}

core::Text LaunchFailureMessage(std::string_view path, std::string_view detail) {
    // A dropped list of several files ends with CR LF; typed text may too.
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.remove_suffix(1);
    return core::JoinTexts({"运行文件失败：", path, "\r\n", detail});
}

}  // namespace scheduler
