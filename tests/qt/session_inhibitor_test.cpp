// The desktop session's idle inhibitor against mocked session services (session_services.py) on a
// private session bus of the test's own: nothing here reaches the machine's session bus.
#include "platform/qt/session_inhibitor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>

#include "platform/qt/logind.h"
#include "platform/qt/system_services.h"
#include "tests/qt/private_bus.h"

namespace qt_tests {
namespace {

using platform::qt::SessionInhibitor;
using Service = SessionInhibitor::Service;

const QString kPortalRequest = QStringLiteral("/org/freedesktop/portal/desktop/request/");

class SessionInhibitorTest : public testing::Test {
  protected:
    void SetUp() override {
        address = StartPrivateBus(bus, folder, "session");
        ASSERT_FALSE(address.isEmpty());
        connection =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, connectionName));
        ASSERT_TRUE(connection->isConnected());
    }
    void TearDown() override {
        StopServices();
        connection.reset();
        QDBusConnection::disconnectFromBus(connectionName);
        StopProcess(bus);
    }

    // Starts the mocked services, e.g. {"gnome=ok", "pm=error"}, with a log of their own.
    void StartServices(const QStringList& behaviours) {
        StopServices();
        QFile::remove(LogPath());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        services.setProcessEnvironment(environment);
        services.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        services.setProgram(QStringLiteral(HZ_SYSTEM_PYTHON));
        services.setArguments(QStringList{QStringLiteral(HZ_SESSION_SERVICES), LogPath()} + behaviours);
        services.start();
        ASSERT_TRUE(services.waitForStarted(5000));
        ASSERT_TRUE(PumpUntil([&] { return Log().contains(QStringLiteral("ready")); }))
            << "the mocked services did not start";
    }
    void StopServices() { StopProcess(services); }
    QString LogPath() const { return folder.filePath(QStringLiteral("calls.log")); }
    QStringList Log() const {
        QFile log(LogPath());
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The calls the services heard.
    QStringList Calls() const {
        QStringList calls = Log();
        calls.removeAll(QStringLiteral("ready"));
        return calls;
    }
    // Waits for `count` calls, then a little longer to see that no more come.
    QStringList CallsSettled(qsizetype count, int timeoutMs = 5000) {
        PumpUntil([&] { return Calls().size() >= count; }, timeoutMs);
        PumpUntil([] { return false; }, 300);
        return Calls();
    }

    QTemporaryDir folder{QStringLiteral("/tmp/hz-session-XXXXXX")};
    const QString connectionName = QStringLiteral("hezhou-session-test");
    QProcess bus;
    QProcess services;
    QString address;
    std::unique_ptr<QDBusConnection> connection;
};

TEST_F(SessionInhibitorTest, TheFirstServiceThatAnswersIsHeldAndReleasedOnce) {
    const QString portal = QStringLiteral("portal Inhibit '' 8 True -> ") + kPortalRequest;
    const struct {
        const char* name;
        QStringList behaviours;
        Service held;
        QStringList calls;  // after one schedule, its start and its end
    } cases[] = {
        {"all three: the portal",
         {"portal=ok", "gnome=ok", "pm=ok"},
         Service::Portal,
         {portal + "1", "portal Close " + kPortalRequest + "1"}},
        {"no portal: GNOME's session manager",
         {"gnome=ok", "pm=ok"},
         Service::GnomeSession,
         {"gnome Inhibit hezhou-timer 0 8 -> 1", "gnome Uninhibit 1"}},
        {"PowerManagement alone",
         {"pm=ok"},
         Service::PowerManagement,
         {"pm Inhibit 禾舟定时关机 -> 1", "pm UnInhibit 1"}},
        {"a refusing portal is passed over",
         {"portal=error", "gnome=ok"},
         Service::GnomeSession,
         {portal + "1", "gnome Inhibit hezhou-timer 0 8 -> 2", "gnome Uninhibit 2"}},
        {"a hung session manager is passed over after the timeout",
         {"gnome=hang", "pm=ok"},
         Service::PowerManagement,
         {"gnome Inhibit hezhou-timer 0 8 -> 1", "pm Inhibit 禾舟定时关机 -> 2", "pm UnInhibit 2"}},
        {"every one refuses: none held, nothing released",
         {"portal=error", "gnome=error", "pm=error"},
         Service::None,
         {portal + "1", "gnome Inhibit hezhou-timer 0 8 -> 2", "pm Inhibit 禾舟定时关机 -> 3"}},
        {"none on the bus", {}, Service::None, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartServices(c.behaviours);
        SessionInhibitor inhibitor(*connection);
        EXPECT_EQ(inhibitor.Held(), Service::None);
        inhibitor.Hold();
        inhibitor.Hold();  // a second request of the same schedule asks for nothing more
        if (c.held != Service::None) {
            EXPECT_TRUE(PumpUntil([&] { return inhibitor.Held() == c.held; }, 8000));
        } else {
            CallsSettled(c.calls.size());
        }
        const qsizetype inhibits = Calls().size();
        inhibitor.Release();
        EXPECT_EQ(inhibitor.Held(), Service::None);
        inhibitor.Release();  // a second end releases nothing more
        EXPECT_EQ(CallsSettled(c.calls.size()), c.calls);
        EXPECT_EQ(inhibits, c.calls.size() - (c.held != Service::None ? 1 : 0));
    }
}

TEST_F(SessionInhibitorTest, OneInhibitorPerScheduleThroughTheProgramsServices) {
    StartServices({QStringLiteral("gnome=ok")});
    // logind is out of reach here: its inhibitor is the logind tests' concern.
    platform::qt::Logind logind(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                              QStringLiteral("hz-none")));
    platform::qt::DroppedPathMemory droppedPath;
    {
        platform::qt::SystemServices system(logind, droppedPath, *connection);
        // Two schedules one after the other: each has its own inhibitor, released once.
        for (int schedule = 1; schedule <= 2; ++schedule) {
            system.RequestKeepAwake();
            const qsizetype before = Calls().size();
            ASSERT_TRUE(PumpUntil([&] { return Calls().size() > before; }));
            PumpUntil([] { return false; }, 200);  // the cookie arrives
            system.ReleaseKeepAwake();
        }
        EXPECT_EQ(CallsSettled(4), (QStringList{"gnome Inhibit hezhou-timer 0 8 -> 1", "gnome Uninhibit 1",
                                                "gnome Inhibit hezhou-timer 0 8 -> 2", "gnome Uninhibit 2"}));
        // The program ends while a schedule is pending.
        system.RequestKeepAwake();
        ASSERT_TRUE(PumpUntil([&] { return Calls().size() == 5; }));
        PumpUntil([] { return false; }, 200);
        system.ReleaseKeepAwake();  // the schedule's end with the program
    }
    EXPECT_EQ(CallsSettled(6).mid(4),
              (QStringList{"gnome Inhibit hezhou-timer 0 8 -> 3", "gnome Uninhibit 3"}));
    QDBusConnection::disconnectFromBus(QStringLiteral("hz-none"));
}

TEST_F(SessionInhibitorTest, AnInhibitorGrantedAfterTheScheduleEndedIsReleasedAtOnce) {
    StartServices({QStringLiteral("portal=ok")});
    SessionInhibitor inhibitor(*connection);
    inhibitor.Hold();
    inhibitor.Release();  // before the portal's answer can be read
    EXPECT_EQ(CallsSettled(2),
              (QStringList{QStringLiteral("portal Inhibit '' 8 True -> ") + kPortalRequest + "1",
                           "portal Close " + kPortalRequest + "1"}));
    EXPECT_EQ(inhibitor.Held(), Service::None);
    // The next schedule holds one of its own.
    inhibitor.Hold();
    EXPECT_TRUE(PumpUntil([&] { return inhibitor.Held() == Service::Portal; }));
    EXPECT_EQ(Calls().size(), 3);
}

TEST_F(SessionInhibitorTest, AHeldInhibitorIsReleasedWhenTheProgramEnds) {
    StartServices({QStringLiteral("pm=ok")});
    {
        SessionInhibitor inhibitor(*connection);
        inhibitor.Hold();
        ASSERT_TRUE(PumpUntil([&] { return inhibitor.Held() == Service::PowerManagement; }));
    }
    // The release is on the bus when the inhibitor is gone, without any event processed after.
    QThread::msleep(300);
    EXPECT_EQ(Calls(), (QStringList{"pm Inhibit 禾舟定时关机 -> 1", "pm UnInhibit 1"}));
}

}  // namespace
}  // namespace qt_tests
