#include "platform/qt/other_instances.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace platform_qt {
namespace {

constexpr int kStopTimeoutMs = 5000;

const QString kStopMethod = QStringLiteral("Stop");

}  // namespace

QString InstanceName(qint64 pid) {
    return QLatin1String(kInstanceNamePrefix) + QString::number(pid);
}

bool InstanceService::Register(QDBusConnection bus, const QString& name) {
    Withdraw();
    if (!bus.isConnected()) return false;
    if (!bus.registerVirtualObject(QLatin1String(kInstancePath), this, QDBusConnection::SingleNode))
        return false;
    if (!bus.registerService(name)) {
        bus.unregisterObject(QLatin1String(kInstancePath));
        return false;
    }
    connectionName_ = bus.name();
    serviceName_ = name;
    return true;
}

void InstanceService::Withdraw() {
    if (connectionName_.isEmpty()) return;
    QDBusConnection bus(connectionName_);
    bus.unregisterService(serviceName_);
    bus.unregisterObject(QLatin1String(kInstancePath));
    connectionName_.clear();
    serviceName_.clear();
}

bool InstanceService::Stop() {
    if (!input_.Click(model::ControlId::按钮_中止)) return false;
    return runtime_.Disabled(model::ControlId::按钮_中止);
}

QString InstanceService::introspect(const QString&) const {
    return QStringLiteral(
               "<interface name=\"%1\"><method name=\"%2\"><arg name=\"stopped\" type=\"b\" "
               "direction=\"out\"/></method></interface>")
        .arg(QLatin1String(kInstanceInterface), kStopMethod);
}

bool InstanceService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (message.type() != QDBusMessage::MethodCallMessage || message.member() != kStopMethod ||
        (!message.interface().isEmpty() && message.interface() != QLatin1String(kInstanceInterface)) ||
        !message.arguments().isEmpty())
        return false;
    const bool stopped = Stop();
    connection.send(message.createReply(QVariant(stopped)));
    return true;
}

int StopOtherInstances(const QDBusConnection& bus) {
    if (!bus.isConnected() || bus.interface() == nullptr) return 0;
    const QStringList names = bus.interface()->registeredServiceNames().value();
    const QString own = InstanceName(QCoreApplication::applicationPid());
    int stopped = 0;
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String(kInstanceNamePrefix)) || name == own) continue;
        const QDBusMessage call = QDBusMessage::createMethodCall(
            name, QLatin1String(kInstancePath), QLatin1String(kInstanceInterface), kStopMethod);
        const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, kStopTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 1 &&
            reply.arguments().constFirst().toBool())
            ++stopped;
    }
    return stopped;
}

}  // namespace platform_qt
