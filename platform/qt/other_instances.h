#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "model/stop_answer.h"

namespace platform::qt {

// Every running instance of the program owns a name of its own on the user's session bus,
// kInstanceNamePrefix and its process id, with one object (kInstancePath) whose method Stop() asks it
// to stop its schedule and answers with the model::StopAnswer's word ("stopped", "nothing-pending",
// "executing", "busy").
inline constexpr char kInstanceNamePrefix[] = "org.hezhou.Timer.Instance_";
inline constexpr char kInstancePath[] = "/org/hezhou/Timer";
inline constexpr char kInstanceInterface[] = "org.hezhou.Timer.Instance";

class InstanceService final : public QDBusVirtualObject {
  public:
    // `answer` carries a request out (the program's ui::AnswerStopRequest).
    explicit InstanceService(std::function<model::StopAnswer()> answer) : answer_(std::move(answer)) {}
    ~InstanceService() override { Withdraw(); }
    InstanceService(const InstanceService&) = delete;
    InstanceService& operator=(const InstanceService&) = delete;

    enum class Registration { Registered, NoBus, NameTaken, Refused };
    // Exports the object and takes `name` (the program's: InstanceName of its process id) on `bus`.
    // Unless Registered nothing stays registered, and no --cancel can reach the program: NoBus without
    // a connected bus, NameTaken when another connection owns the name, Refused when the bus refuses
    // the object or the name for another reason.
    Registration Register(QDBusConnection bus, const QString& name);
    // Gives the name and the object up; nothing when not registered.
    void Withdraw();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    std::function<model::StopAnswer()> answer_;
    QString connectionName_;  // of the bus registered on; empty when not registered
    QString serviceName_;
};

// The bus name of the instance with process id `pid`.
QString InstanceName(qint64 pid);

// One instance's reply to Stop(): its answer, or the bus's error when it gave none it knows; or an
// owner of instance names that does not run this program.
struct InstanceReply {
    qint64 pid = 0;  // the process that owns the name, as the bus knows it
    std::optional<model::StopAnswer> answer;
    QString error;  // without an answer: the bus's words (no reply in time, access denied, no object...)
    bool notThisProgram = false;  // not counted: the name's owner runs another program's file
};

// Calls Stop() on every instance registered on `bus` but this process: each connection that owns
// instance names is asked once, all at the same time, and those that have not answered 5 s after the
// first call are counted unreachable. Only owners whose process runs this program's file (the same
// file as this process's) are asked; the others are replied as not this program. Events are
// dispatched while waiting.
std::vector<InstanceReply> StopOtherInstances(const QDBusConnection& bus);

}  // namespace platform::qt
