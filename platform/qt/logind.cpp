// The session requests (power off, reboot, end the session) through systemd-logind on the system bus.
#include "platform/qt/logind.h"

#include <unistd.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>
#include <cerrno>

#include "platform/qt/system_error.h"

namespace platform::qt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");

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

Logind::Logind(QDBusConnection bus, Limits limits) : bus_(std::move(bus)), limits_(limits) {}

Logind::~Logind() = default;

// A nested loop of its own, ended only by the reply or the limit: the program's other waits and message
// boxes nest the same way, and ticks that arrive meanwhile run in it.
QDBusMessage Logind::Call(const QDBusMessage& call, int limitMs) {
    QDBusPendingCallWatcher watcher(bus_.asyncCall(call, limitMs));
    if (!watcher.isFinished()) {
        QEventLoop loop;
        connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, [&loop] { loop.exit(0); });
        // The bus's own timeout gives NoReply at the limit; this one ends the wait should that fail.
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
        limit.start(limitMs + 500);
        loop.exec();
    }
    if (!watcher.isFinished())
        return call.createErrorReply(QDBusError::NoReply, QStringLiteral("no answer in time"));
    return watcher.reply();
}

QString Logind::OwnSessionId() {
    QDBusMessage byPid = ManagerCall(QStringLiteral("GetSessionByPID"));
    byPid << static_cast<uint32_t>(getpid());
    const QDBusMessage path = Call(byPid, limits_.lookupMs);
    if (path.type() == QDBusMessage::ReplyMessage && !path.arguments().isEmpty()) {
        const QString object = path.arguments().constFirst().value<QDBusObjectPath>().path();
        QDBusMessage get = QDBusMessage::createMethodCall(
            kService, object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kSession << QStringLiteral("Id");
        const QDBusMessage id = Call(get, limits_.lookupMs);
        if (id.type() == QDBusMessage::ReplyMessage && !id.arguments().isEmpty()) {
            const QString value = id.arguments().constFirst().value<QDBusVariant>().variant().toString();
            if (!value.isEmpty()) return value;
        }
    }
    const QString fromEnvironment = qEnvironmentVariable("XDG_SESSION_ID");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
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
            break;
    }
    // A value outside the three requests nothing.
    if (call.type() == QDBusMessage::InvalidMessage) return ErrnoFailure(EINVAL);
    if (!bus_.isConnected()) return ErrnoFailure(ECONNREFUSED);
    if (action == model::SessionAction::LogOff) call << OwnSessionId();
    return ResultOf(Call(call, limits_.requestMs));
}

}  // namespace platform::qt
