#include "platform/qt/logind.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <cerrno>

#include "platform/qt/system_error.h"

namespace platform_qt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

// A session request holds the thread without processing events, as the Windows request does; logind
// answers at once, so this bounds only a bus that hangs.
constexpr int kCallTimeoutMs = 5000;

QDBusMessage ManagerCall(const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, method);
    call.setInteractiveAuthorizationAllowed(false);
    return call;
}

model::RequestResult ResultOf(const QDBusMessage& reply) {
    if (reply.type() == QDBusMessage::ReplyMessage) return {};
    return ErrnoFailure(ErrnoOfDBusError(reply.errorName()));
}

}  // namespace

Logind::Logind(QDBusConnection bus) : bus_(std::move(bus)) {}

Logind::~Logind() = default;

QString Logind::OwnSessionId() {
    const QString fromEnvironment = qEnvironmentVariable("XDG_SESSION_ID");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    QDBusMessage byPid = ManagerCall(QStringLiteral("GetSessionByPID"));
    byPid << static_cast<uint32_t>(getpid());
    const QDBusMessage path = bus_.call(byPid, QDBus::Block, kCallTimeoutMs);
    if (path.type() == QDBusMessage::ReplyMessage && !path.arguments().isEmpty()) {
        const QString object = path.arguments().constFirst().value<QDBusObjectPath>().path();
        QDBusMessage get = QDBusMessage::createMethodCall(
            kService, object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kSession << QStringLiteral("Id");
        const QDBusMessage id = bus_.call(get, QDBus::Block, kCallTimeoutMs);
        if (id.type() == QDBusMessage::ReplyMessage && !id.arguments().isEmpty()) {
            const QString value = id.arguments().constFirst().value<QDBusVariant>().variant().toString();
            if (!value.isEmpty()) return value;
        }
    }
    return QStringLiteral("auto");
}

model::RequestResult Logind::RequestSessionAction(model::SessionAction action, bool) {
    QDBusMessage call;
    switch (action) {
        case model::SessionAction::ShutDown:
            // Powers off: there is no halt-only form to pick as the Windows edition does off NT.
            call = ManagerCall(QStringLiteral("PowerOff"));
            call << false;
            break;
        case model::SessionAction::Restart:
            call = ManagerCall(QStringLiteral("Reboot"));
            call << false;
            break;
        case model::SessionAction::LogOff:
            call = ManagerCall(QStringLiteral("TerminateSession"));
            call << OwnSessionId();
            break;
    }
    // A value outside the three requests nothing.
    if (call.type() == QDBusMessage::InvalidMessage) return ErrnoFailure(EINVAL);
    if (!bus_.isConnected()) return ErrnoFailure(ECONNREFUSED);
    return ResultOf(bus_.call(call, QDBus::Block, kCallTimeoutMs));
}

void Logind::HoldIdleInhibitor() {
    if (wanted_) return;
    wanted_ = true;
    const uint64_t generation = ++generation_;
    if (!bus_.isConnected()) return;
    QDBusMessage call = ManagerCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("idle") << QStringLiteral("禾舟定时关机")
         << QStringLiteral("定时任务等待执行：到时间前电脑不在空闲时睡眠") << QStringLiteral("block");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *done;
                // An answer to a request already withdrawn closes its descriptor with the reply.
                if (reply.isError() || !wanted_ || generation != generation_) return;
                inhibitor_ = reply.value();
            });
}

// Closing the descriptor is what ends logind's inhibitor.
void Logind::ReleaseIdleInhibitor() {
    wanted_ = false;
    ++generation_;
    inhibitor_ = QDBusUnixFileDescriptor();
}

int Logind::InhibitorDescriptor() const {
    return inhibitor_.isValid() ? inhibitor_.fileDescriptor() : -1;
}

}  // namespace platform_qt
