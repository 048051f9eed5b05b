#pragma once

#include <QString>

namespace platform::qt {

// What the program tells the desktop (the portal, GNOME's session manager, logind) while it holds off
// sleep on idle: who holds the lock and why, the same words to each.
inline QString InhibitorWho() {
    return QStringLiteral("禾舟定时关机");
}
inline QString InhibitorWhy() {
    return QStringLiteral("定时任务等待执行：到时间前电脑不在空闲时睡眠");
}

}  // namespace platform::qt
