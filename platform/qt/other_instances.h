#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

#include "platform/qt/user_input.h"
#include "platform/qt/window_runtime.h"

namespace platform_qt {

// Every running instance of the program owns a name of its own on the user's session bus,
// kInstanceNamePrefix and its process id, with one object (kInstancePath) whose method Stop() presses
// 中止 as a click would, when a user could press it now (a schedule pending and no message box of the
// program open), and answers whether that ended a schedule (中止 disabled afterwards).
inline constexpr char kInstanceNamePrefix[] = "org.hezhou.Timer.Instance_";
inline constexpr char kInstancePath[] = "/org/hezhou/Timer";
inline constexpr char kInstanceInterface[] = "org.hezhou.Timer.Instance";

class InstanceService final : public QDBusVirtualObject {
  public:
    InstanceService(WindowRuntime& runtime, QtUserInput& input) : runtime_(runtime), input_(input) {}
    ~InstanceService() override { Withdraw(); }
    InstanceService(const InstanceService&) = delete;
    InstanceService& operator=(const InstanceService&) = delete;

    // Exports the object and takes `name` (the program's: InstanceName of its process id) on `bus`.
    // False (and nothing stays registered) when the bus is not there or refuses either; the program
    // then simply cannot be reached.
    bool Register(QDBusConnection bus, const QString& name);
    // Gives the name and the object up; nothing when not registered.
    void Withdraw();

    // 中止 pressed as a user would; whether a schedule ended.
    bool Stop();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    WindowRuntime& runtime_;
    QtUserInput& input_;
    QString connectionName_;  // of the bus registered on; empty when not registered
    QString serviceName_;
};

// The bus name of the instance with process id `pid`.
QString InstanceName(qint64 pid);

// Calls Stop() on every instance registered on `bus` but this process (each answers within 5 s or
// counts as not stopped) and returns how many schedules ended. Events are dispatched while waiting.
int StopOtherInstances(const QDBusConnection& bus);

}  // namespace platform_qt
