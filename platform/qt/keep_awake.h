#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <cstdint>

#include "platform/qt/session_inhibitor.h"

namespace platform::qt {

// logind's idle inhibitor on the system bus: Inhibit("idle", ..., "block") gives a descriptor, and
// logind keeps the inhibitor while it is held. The answer is awaited in the background; a release
// before it comes drops the descriptor as it arrives. Nothing is said when logind refuses: the
// computer's own sleep settings then stay in force.
class LogindIdleInhibitor final : public QObject {
  public:
    // `bus`: the system bus, or any other bus that serves org.freedesktop.login1.
    explicit LogindIdleInhibitor(QDBusConnection bus);

    // Asks for the inhibitor unless it is wanted already; held until Release.
    void Hold();
    // Closing the descriptor is what ends logind's inhibitor.
    void Release();
    // The held descriptor, -1 when none is held (yet).
    int Descriptor() const;

  private:
    QDBusConnection bus_;
    QDBusUnixFileDescriptor descriptor_;
    bool wanted_ = false;
    uint64_t generation_ = 0;  // which request an arriving answer belongs to
};

// Keeps the computer from sleeping on idle while a task waits, until AllowIdleSleep: logind's idle
// inhibitor, and beside it the desktop session's (SessionInhibitor), since desktops decide on idle sleep
// in the session. Neither keeps the screen on, and neither stops a sleep the user asks for.
class KeepAwake {
  public:
    KeepAwake(QDBusConnection systemBus, QDBusConnection sessionBus);

    void PreventIdleSleep();
    void AllowIdleSleep();

  private:
    LogindIdleInhibitor logind_;
    SessionInhibitor session_;
};

}  // namespace platform::qt
