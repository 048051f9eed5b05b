// Keeping the computer from sleeping on idle while a task waits: logind's idle inhibitor and the
// desktop session's.
#include "platform/qt/keep_awake.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <utility>

namespace platform::qt {

LogindIdleInhibitor::LogindIdleInhibitor(QDBusConnection bus) : bus_(std::move(bus)) {}

void LogindIdleInhibitor::Hold() {
    if (wanted_) return;
    wanted_ = true;
    const uint64_t generation = ++generation_;
    if (!bus_.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call.setInteractiveAuthorizationAllowed(false);
    call << QStringLiteral("idle") << QStringLiteral("禾舟定时关机")
         << QStringLiteral("定时任务等待执行：到时间前电脑不在空闲时睡眠") << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *done;
                // An answer to a request already withdrawn closes its descriptor with the reply.
                if (reply.isError() || !wanted_ || generation != generation_) return;
                descriptor_ = reply.value();
            });
}

void LogindIdleInhibitor::Release() {
    wanted_ = false;
    ++generation_;
    descriptor_ = QDBusUnixFileDescriptor();
}

int LogindIdleInhibitor::Descriptor() const {
    return descriptor_.isValid() ? descriptor_.fileDescriptor() : -1;
}

KeepAwake::KeepAwake(QDBusConnection systemBus, QDBusConnection sessionBus)
    : logind_(std::move(systemBus)), session_(std::move(sessionBus)) {}

void KeepAwake::PreventIdleSleep() {
    logind_.Hold();
    session_.Hold();
}

void KeepAwake::AllowIdleSleep() {
    logind_.Release();
    session_.Release();
}

}  // namespace platform::qt
