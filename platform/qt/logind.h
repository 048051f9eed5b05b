#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdint>
#include <utility>

#include "model/services.h"

namespace platform::qt {

// systemd-logind's manager on a system bus: the session requests (the idle inhibitor is keep_awake's). Every
// call is non-interactive: a forced request never waits on a password prompt, polkit decides at once.
// Failures carry an errno value (ErrnoOfDBusError) whose system text the failure box shows.
class Logind final : public QObject {
  public:
    // How long each call may take before it counts as unanswered (NoReply, ETIMEDOUT).
    struct Limits {
        int lookupMs = 2000;   // each step of finding the program's own session
        int requestMs = 5000;  // the session request itself
    };

    // `bus`: the system bus (QDBusConnection::systemBus(), which follows DBUS_SYSTEM_BUS_ADDRESS), or
    // any other bus that serves org.freedesktop.login1.
    explicit Logind(QDBusConnection bus) : Logind(std::move(bus), Limits{}) {}
    Logind(QDBusConnection bus, Limits limits);
    ~Logind() override;

    // 1 PowerOff(false), 2 Reboot(false), 3 TerminateSession of the program's own session. Any other
    // action requests nothing and fails with EINVAL. Logind has no softer form: `force` changes nothing.
    // Every call is asynchronous: while it is awaited, within its limit, the thread goes on dispatching
    // events, so the windows keep drawing and taking input whatever the bus does.
    model::RequestResult RequestSessionAction(model::SessionAction action, bool force);

    // The session this program runs in: the one logind's GetSessionByPID names for this process (the
    // process's own, whatever its environment inherited), else XDG_SESSION_ID, else "auto" (logind's
    // own choice: the caller's session, or the user's display one). Asked as the requests are.
    QString OwnSessionId();

    // The bus logind is asked on.
    const QDBusConnection& Bus() const { return bus_; }

  private:
    // The reply to `call`, or an error reply (NoReply) when none came within `limitMs`.
    QDBusMessage Call(const QDBusMessage& call, int limitMs);

    QDBusConnection bus_;
    Limits limits_;
};

}  // namespace platform::qt
