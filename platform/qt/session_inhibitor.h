#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdint>

namespace platform::qt {

// The desktop session's idle inhibitor on the session bus, held beside logind's: desktops decide on
// idle sleep in the session (GNOME's, KDE's and others' power managers listen there, not to logind).
// The services are tried in this order and the first that answers is the one held; only one is held,
// since each of them alone keeps the desktop from sleeping on idle:
//   1. the desktop portal: org.freedesktop.portal.Inhibit.Inhibit("", 8 = idle, {reason}) gives a
//      request object; Request.Close on it ends the inhibitor;
//   2. GNOME's session manager: Inhibit(app, 0, reason, 8 = idle) gives a cookie; Uninhibit(cookie);
//   3. org.freedesktop.PowerManagement.Inhibit: Inhibit(app, reason) gives a cookie; UnInhibit(cookie).
// None of them keeps the screen on, and none stops a sleep the user asks for. Every call is
// asynchronous: a service that is missing, fails or hangs never holds up the program; it is passed
// over (a hung one after kCallTimeoutMs). An answer that comes after the release is released at once.
class SessionInhibitor final : public QObject {
  public:
    enum class Service { None, Portal, GnomeSession, PowerManagement };

    // `bus`: the session bus (QDBusConnection::sessionBus()), or any bus that serves these services.
    explicit SessionInhibitor(QDBusConnection bus);
    // A held inhibitor is released; the release is on the bus before this returns (bounded wait). One
    // still being asked for is left to the service, which ends the inhibitors of a client that leaves
    // the bus, as the program does as it exits.
    ~SessionInhibitor() override;

    void Hold();
    void Release();

    // The service whose inhibitor is held now; None while none is (yet).
    Service Held() const { return held_; }

    static constexpr int kCallTimeoutMs = 3000;

  private:
    void Ask(Service service, uint64_t generation);
    void ReleaseHeld(Service service, uint32_t cookie, const QString& handle);

    QDBusConnection bus_;
    bool wanted_ = false;
    uint64_t generation_ = 0;  // which request an arriving answer belongs to
    Service held_ = Service::None;
    uint32_t cookie_ = 0;  // GNOME's and PowerManagement's
    QString handle_;       // the portal's request object
    int releasesInFlight_ = 0;
};

}  // namespace platform::qt
