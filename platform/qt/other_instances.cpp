// The instances of the program on the user's session bus: each one's Stop() service, and the --cancel
// that asks the others.
#include "platform/qt/other_instances.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace platform::qt {
namespace {

const QString kStopMethod = QStringLiteral("Stop");

// Whether the process runs this program's very file (the same file, whatever its path).
bool RunsThisProgram(qint64 pid) {
    struct stat theirs {};
    struct stat ours {};
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    return pid > 0 && stat(exe.constData(), &theirs) == 0 && stat("/proc/self/exe", &ours) == 0 &&
           theirs.st_dev == ours.st_dev && theirs.st_ino == ours.st_ino;
}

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
    const QString own = InstanceName(QCoreApplication::applicationPid());
    // Each owner of instance names is asked once, by the first of its names, and all of them at once.
    QStringList asked;
    QStringList owners;
    std::vector<qint64> pids;
    for (const QString& name : bus.interface()->registeredServiceNames().value()) {
        if (!name.startsWith(QLatin1String(kInstanceNamePrefix)) || name == own) continue;
        const QString owner = bus.interface()->serviceOwner(name).value();
        if (owner.isEmpty() || owners.contains(owner)) continue;
        owners.push_back(owner);
        const qint64 pid = bus.interface()->servicePid(owner).value();
        if (!RunsThisProgram(pid)) {
            replies.push_back({pid, std::nullopt, {}, true});
            continue;
        }
        asked.push_back(name);
        pids.push_back(pid);
    }
    QElapsedTimer clock;
    clock.start();
    std::vector<QDBusPendingCall> calls;
    for (const QString& name : asked) {
        QDBusMessage call = QDBusMessage::createMethodCall(name, QLatin1String(kInstancePath),
                                                           QLatin1String(kInstanceInterface), kStopMethod);
        calls.push_back(bus.asyncCall(call, model::kStopAnswerTimeoutMs));
    }
    const auto allFinished = [&calls] {
        return std::all_of(calls.begin(), calls.end(),
                           [](const QDBusPendingCall& c) { return c.isFinished(); });
    };
    // Events go on meanwhile: an instance in this very process answers too.
    while (!allFinished() && clock.elapsed() < model::kStopAnswerTimeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!allFinished()) QThread::msleep(5);
    }
    for (size_t i = 0; i < calls.size(); ++i) {
        if (!calls[i].isFinished()) {
            replies.push_back({pids[i], std::nullopt, QStringLiteral("No reply within 5 s")});
            continue;
        }
        replies.push_back(ReplyOf(pids[i], calls[i].reply()));
    }
    return replies;
}

}  // namespace platform::qt
