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
    // A dropped list of several files ends with CR LF.
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.remove_suffix(1);
    // Some texts speak of the file as "%1" ("%1 不是有效的 Win32 应用程序。"). '%' and digits are never
    // the trail byte of a GBK character, so a byte search finds only the insert itself.
    core::Text words(detail);
    for (size_t at = words.find("%1"); at != core::Text::npos; at = words.find("%1", at + path.size())) {
        words.replace(at, 2, path);
    }
    return core::JoinTexts({"运行文件失败：", path, "\r\n", words});
}

}  // namespace scheduler
