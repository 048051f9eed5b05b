// The instances of the program on the user's session bus: each one's Stop() service, and the --cancel
// that asks the others.
#include "platform/qt/other_instances.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace platform::qt {
namespace {

constexpr int kStopTimeoutMs = 5000;

const QString kStopMethod = QStringLiteral("Stop");

InstanceReply ReplyOf(qint64 pid, const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return {pid, std::nullopt, reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage()};
    }
    if (reply.arguments().size() == 1) {
        const QByteArray word = reply.arguments().constFirst().toString().toUtf8();
        const std::optional<model::StopAnswer> answer =
            model::StopAnswerFromWord(std::string_view(word.constData(), static_cast<size_t>(word.size())));
        if (answer) return {pid, answer, {}};
    }
    return {pid, std::nullopt, QStringLiteral("Unknown answer")};
}

}  // namespace

QString InstanceName(qint64 pid) {
    return QLatin1String(kInstanceNamePrefix) + QString::number(pid);
}

InstanceService::Registration InstanceService::Register(QDBusConnection bus, const QString& name) {
    Withdraw();
    if (!bus.isConnected() || bus.interface() == nullptr) return Registration::NoBus;
    if (!bus.registerVirtualObject(QLatin1String(kInstancePath), this, QDBusConnection::SingleNode))
        return Registration::Refused;
    if (!bus.registerService(name)) {
        bus.unregisterObject(QLatin1String(kInstancePath));
        return bus.interface()->isServiceRegistered(name).value() ? Registration::NameTaken
                                                                  : Registration::Refused;
    }
    connectionName_ = bus.name();
    serviceName_ = name;
    return Registration::Registered;
}

void InstanceService::Withdraw() {
    if (connectionName_.isEmpty()) return;
    QDBusConnection bus(connectionName_);
    bus.unregisterService(serviceName_);
    bus.unregisterObject(QLatin1String(kInstancePath));
    connectionName_.clear();
    serviceName_.clear();
}

QString InstanceService::introspect(const QString&) const {
    return QStringLiteral(
               "<interface name=\"%1\"><method name=\"%2\"><arg name=\"answer\" type=\"s\" "
               "direction=\"out\"/></method></interface>")
        .arg(QLatin1String(kInstanceInterface), kStopMethod);
}

bool InstanceService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage || message.member() != kStopMethod ||
        (!message.interface().isEmpty() && message.interface() != QLatin1String(kInstanceInterface)) ||
        !message.arguments().isEmpty())
        return false;
    const std::string_view word = model::StopAnswerWord(answer_());
    connection.send(
        message.createReply(QVariant(QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())))));
    return true;
}

std::vector<InstanceReply> StopOtherInstances(const QDBusConnection& bus) {
    std::vector<InstanceReply> replies;
    if (!bus.isConnected() || bus.interface() == nullptr) return replies;
    const QStringList names = bus.interface()->registeredServiceNames().value();
    const QString own = InstanceName(QCoreApplication::applicationPid());
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String(kInstanceNamePrefix)) || name == own) continue;
        const qint64 pid = name.mid(qstrlen(kInstanceNamePrefix)).toLongLong();
        const QDBusMessage call = QDBusMessage::createMethodCall(
            name, QLatin1String(kInstancePath), QLatin1String(kInstanceInterface), kStopMethod);
        replies.push_back(ReplyOf(pid, bus.call(call, QDBus::BlockWithGui, kStopTimeoutMs)));
    }
    return replies;
}

}  // namespace platform::qt
