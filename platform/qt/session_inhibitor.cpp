// The desktop session's idle inhibitor: the portal, GNOME's session manager or PowerManagement,
// whichever answers first.
#include "platform/qt/session_inhibitor.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace platform::qt {
namespace {

const QString kReason = QStringLiteral("定时任务等待执行：到时间前电脑不在空闲时睡眠");
const QString kAppName = QStringLiteral("禾舟定时关机");
const QString kAppId = QStringLiteral("hezhou-timer");  // the desktop entry's name
constexpr uint32_t kIdleFlag = 8;                       // the portal's and GNOME's "idle"

QDBusMessage InhibitCall(SessionInhibitor::Service service) {
    QDBusMessage call;
    switch (service) {
        case SessionInhibitor::Service::Portal:
            call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                  QStringLiteral("/org/freedesktop/portal/desktop"),
                                                  QStringLiteral("org.freedesktop.portal.Inhibit"),
                                                  QStringLiteral("Inhibit"));
            call << QString() << kIdleFlag << QVariantMap{{QStringLiteral("reason"), kReason}};
            break;
        case SessionInhibitor::Service::GnomeSession:
            call = QDBusMessage::createMethodCall(
                QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
                QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Inhibit"));
            call << kAppId << uint32_t{0} << kReason << kIdleFlag;
            break;
        case SessionInhibitor::Service::PowerManagement:
            call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.PowerManagement"),
                                                  QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                                                  QStringLiteral("org.freedesktop.PowerManagement.Inhibit"),
                                                  QStringLiteral("Inhibit"));
            call << kAppName << kReason;
            break;
        case SessionInhibitor::Service::None:
            break;
    }
    return call;
}

QDBusMessage ReleaseCall(SessionInhibitor::Service service, uint32_t cookie, const QString& handle) {
    QDBusMessage call;
    switch (service) {
        case SessionInhibitor::Service::Portal:
            call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"), handle,
                                                  QStringLiteral("org.freedesktop.portal.Request"),
                                                  QStringLiteral("Close"));
            break;
        case SessionInhibitor::Service::GnomeSession:
            call = QDBusMessage::createMethodCall(
                QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
                QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Uninhibit"));
            call << cookie;
            break;
        case SessionInhibitor::Service::PowerManagement:
            call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.PowerManagement"),
                                                  QStringLiteral("/org/freedesktop/PowerManagement/Inhibit"),
                                                  QStringLiteral("org.freedesktop.PowerManagement.Inhibit"),
                                                  QStringLiteral("UnInhibit"));
            call << cookie;
            break;
        case SessionInhibitor::Service::None:
            break;
    }
    return call;
}

SessionInhibitor::Service Next(SessionInhibitor::Service service) {
    switch (service) {
        case SessionInhibitor::Service::Portal:
            return SessionInhibitor::Service::GnomeSession;
        case SessionInhibitor::Service::GnomeSession:
            return SessionInhibitor::Service::PowerManagement;
        default:
            return SessionInhibitor::Service::None;
    }
}

}  // namespace

SessionInhibitor::SessionInhibitor(QDBusConnection bus) : bus_(std::move(bus)) {}

SessionInhibitor::~SessionInhibitor() {
    Release();
    if (releasesInFlight_ == 0 || !bus_.isConnected()) return;
    // A bus delivers one sender's messages in order: once the bus itself has answered, the releases sent
    // before reached their services, even though the program ends before their answers come.
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    bus_.call(ping, QDBus::Block, 500);
}

void SessionInhibitor::Hold() {
    if (wanted_) return;
    wanted_ = true;
    if (!bus_.isConnected()) return;
    Ask(Service::Portal, ++generation_);
}

void SessionInhibitor::Release() {
    if (!wanted_) return;
    wanted_ = false;
    ++generation_;
    if (held_ == Service::None) return;  // an answer still on its way is released as it arrives
    const Service service = held_;
    held_ = Service::None;
    ReleaseHeld(service, cookie_, handle_);
}

void SessionInhibitor::Ask(Service service, uint64_t generation) {
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(InhibitCall(service), kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, service, generation](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusMessage reply = done->reply();
                const bool current = wanted_ && generation == generation_;
                if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                    // Missing, refusing or hung: the next service, while the schedule still wants one.
                    if (current && Next(service) != Service::None) Ask(Next(service), generation);
                    return;
                }
                uint32_t cookie = 0;
                QString handle;
                if (service == Service::Portal)
                    handle = reply.arguments().constFirst().value<QDBusObjectPath>().path();
                else
                    cookie = reply.arguments().constFirst().toUInt();
                if (!current) {
                    ReleaseHeld(service, cookie, handle);
                    return;
                }
                held_ = service;
                cookie_ = cookie;
                handle_ = handle;
            });
}

void SessionInhibitor::ReleaseHeld(Service service, uint32_t cookie, const QString& handle) {
    if (service == Service::Portal && handle.isEmpty()) return;
    ++releasesInFlight_;
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(ReleaseCall(service, cookie, handle), kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        --releasesInFlight_;
    });
}

}  // namespace platform::qt
