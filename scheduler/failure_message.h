#pragma once

#include <cstdint>
#include <string_view>

#include "core/text.h"
#include "model/services.h"

namespace scheduler {

// What follows a failed task's name: the system's own text for the error, or "错误代码 N" when the
// system has no text for it.
core::Text FailureDetail(std::string_view systemText, uint32_t errorCode);

// "关闭计算机失败：", "重启计算机失败：" or "注销计算机失败：" (the task as its choice reads), then the
// detail.
core::Text SessionFailureMessage(model::SessionAction action, std::string_view detail);

// "运行文件失败：", the path as the path box holds it (without trailing line breaks), a line break,
// then the detail with the path in place of each "%1".
core::Text LaunchFailureMessage(std::string_view path, std::string_view detail);

// Said when start is refused because the local clock never shows the moment the lists name (the hour
// skipped when clocks go forward).
constexpr std::string_view kSkippedMomentMessage =
    "本地时间中没有这一时刻（时钟拨快时跳过的时间），任务没有启动。";

}  // namespace scheduler
