// The session requests and the idle inhibitor against python3-dbusmock's logind on a private system bus
// of the test's own: nothing here reaches the machine's system bus or ends a session.
#include "platform/qt/logind.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/qt/keep_awake.h"
#include "platform/qt/native_text.h"
#include "platform/qt/system_error.h"
#include "tests/qt/private_bus.h"

namespace qt_tests {
namespace {

using platform::qt::Logind;

class LogindTest : public testing::Test {
  protected:
    void SetUp() override {
        address = StartPrivateBus(bus, folder, "system");
        ASSERT_FALSE(address.isEmpty());
        connection =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, connectionName));
        ASSERT_TRUE(connection->isConnected());
    }
    void TearDown() override {
        logind.reset();
        connection.reset();
        QDBusConnection::disconnectFromBus(connectionName);
        StopProcess(mock);
        StopProcess(bus);
    }

    // Starts the mock logind on the private bus and a client of it.
    void StartMock() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
        mock.setProcessEnvironment(environment);
        mock.setProgram(QStringLiteral(HZ_SYSTEM_PYTHON));
        mock.setArguments({QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                           QStringLiteral("--template"), QStringLiteral("logind"), QStringLiteral("-l"),
                           folder.filePath(QStringLiteral("calls.log"))});
        mock.start();
        ASSERT_TRUE(mock.waitForStarted(5000));
        ASSERT_TRUE(PumpUntil([&] {
            return connection->interface()
                ->isServiceRegistered(QStringLiteral("org.freedesktop.login1"))
                .value();
        })) << "the mock logind did not appear";
        logind = std::make_unique<Logind>(*connection);
    }

    // The calls the mock recorded, without their times: "PowerOff False", "TerminateSession \"c7\"".
    QStringList Calls() {
        QFile log(folder.filePath(QStringLiteral("calls.log")));
        QStringList calls;
        if (!log.open(QIODevice::ReadOnly)) return calls;
        for (const QByteArray& line : log.readAll().split('\n')) {
            const qsizetype space = line.indexOf(' ');
            if (space > 0) calls << QString::fromUtf8(line.mid(space + 1));
        }
        return calls;
    }
    QStringList SessionCalls() {
        QStringList calls;
        for (const QString& call : Calls()) {
            if (call.startsWith(QStringLiteral("PowerOff")) || call.startsWith(QStringLiteral("Reboot")) ||
                call.startsWith(QStringLiteral("TerminateSession")))
                calls << call;
        }
        return calls;
    }

    // Calls a method of the mock's own interface on the manager object.
    void MockCall(const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Mock"), method);
        call.setArguments(arguments);
        const QDBusMessage reply = connection->call(call);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    // Makes the manager's `method` answer with the D-Bus error `errorName`.
    void Refuse(const QString& method, const QString& signature, const QString& errorName) {
        MockCall(
            QStringLiteral("AddMethod"),
            {QStringLiteral("org.freedesktop.login1.Manager"), method, signature, QString(),
             QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')").arg(errorName)});
    }

    // The inhibitors logind holds now, as "what who mode".
    QStringList Inhibitors() {
        const QDBusMessage reply = connection->call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors")));
        QStringList inhibitors;
        if (reply.type() != QDBusMessage::ReplyMessage) return {QStringLiteral("no answer")};
        const QDBusArgument list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint user = 0, pid = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> user >> pid;
            list.endStructure();
            inhibitors << what + QLatin1Char(' ') + who + QLatin1Char(' ') + mode;
        }
        list.endArray();
        return inhibitors;
    }

    QTemporaryDir folder{QStringLiteral("/tmp/hz-logind-XXXXXX")};
    const QString connectionName = QStringLiteral("hezhou-logind-test");
    QProcess bus;
    QProcess mock;
    QString address;
    std::unique_ptr<QDBusConnection> connection;
    std::unique_ptr<Logind> logind;
};

TEST_F(LogindTest, EachTaskMakesItsOneNonInteractiveRequest) {
    StartMock();
    qputenv("XDG_SESSION_ID", "c7");
    struct Case {
        model::SessionAction action;
        const char* call;
    };
    for (const Case& c : {Case{model::SessionAction::ShutDown, "PowerOff False"},
                          Case{model::SessionAction::Restart, "Reboot False"},
                          Case{model::SessionAction::LogOff, "TerminateSession \"c7\""}}) {
        const QStringList before = SessionCalls();
        const model::RequestResult result = logind->RequestSessionAction(c.action, true);
        EXPECT_TRUE(result.succeeded) << c.call;
        EXPECT_TRUE(PumpUntil([&] { return SessionCalls().size() > before.size(); }, 3000)) << c.call;
        EXPECT_EQ(SessionCalls(), before + QStringList{QString::fromUtf8(c.call)});
    }
    // Action values outside the three request nothing.
    for (int32_t action : {0, 4, -1}) {
        const model::RequestResult result =
            logind->RequestSessionAction(static_cast<model::SessionAction>(action), true);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.errorCode, static_cast<uint32_t>(EINVAL));
    }
    QThread::msleep(200);
    EXPECT_EQ(SessionCalls().size(), 3);
    qunsetenv("XDG_SESSION_ID");
}

// The session logind gives for the process comes first: an XDG_SESSION_ID inherited from elsewhere
// (a terminal of another session, a service's environment) does not say which session this is.
TEST_F(LogindTest, LogOffFindsTheProgramsOwnSession) {
    StartMock();
    MockCall(QStringLiteral("AddSession"), {QStringLiteral("c9"), QStringLiteral("seat0"),
                                            QVariant::fromValue(1000u), QStringLiteral("user"), true});
    const QString answers = QStringLiteral("ret = '/org/freedesktop/login1/session/c9'");
    const QString noSession = QStringLiteral(
        "raise dbus.exceptions.DBusException('none', name='org.freedesktop.login1.NoSessionForPID')");
    struct Case {
        const char* name;
        QString getSessionByPid;  // its code in the mock; empty: the mock has no such method
        const char* environment;  // XDG_SESSION_ID; null: unset
        const char* session;
    };
    const Case cases[] = {
        {"no GetSessionByPID, no environment: logind's own choice", {}, nullptr, "auto"},
        {"no GetSessionByPID: the environment's", {}, "c7", "c7"},
        {"logind's answer before the environment's", answers, "c7", "c9"},
        {"logind's answer alone", answers, nullptr, "c9"},
        {"no session for the process: the environment's", noSession, "c7", "c7"},
        {"no session for the process, no environment", noSession, nullptr, "auto"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.getSessionByPid.isEmpty())
            MockCall(QStringLiteral("AddMethod"),
                     {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("GetSessionByPID"),
                      QStringLiteral("u"), QStringLiteral("o"), c.getSessionByPid});
        if (c.environment != nullptr) {
            qputenv("XDG_SESSION_ID", c.environment);
        } else {
            qunsetenv("XDG_SESSION_ID");
        }
        EXPECT_EQ(logind->OwnSessionId(), QString::fromUtf8(c.session));
        const QStringList before = SessionCalls();
        ASSERT_TRUE(logind->RequestSessionAction(model::SessionAction::LogOff, true).succeeded);
        EXPECT_TRUE(PumpUntil([&] { return SessionCalls().size() > before.size(); }, 3000));
        EXPECT_EQ(SessionCalls(),
                  before + QStringList{
                               QStringLiteral("TerminateSession \"%1\"").arg(QString::fromUtf8(c.session))});
    }
    qunsetenv("XDG_SESSION_ID");
}

TEST_F(LogindTest, RefusalsCarryTheReasonTheUserIsShown) {
    StartMock();
    qputenv("XDG_SESSION_ID", "c7");
    struct Case {
        model::SessionAction action;
        const char* method;
        const char* signature;
        const char* error;
        uint32_t errorCode;
    };
    const model::SessionAction shutDown = model::SessionAction::ShutDown;
    for (const Case& c : {
             Case{shutDown, "PowerOff", "b", "org.freedesktop.DBus.Error.AccessDenied", EACCES},
             Case{shutDown, "PowerOff", "b", "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
                  EACCES},
             Case{shutDown, "PowerOff", "b", "org.freedesktop.DBus.Error.Failed", EIO},
             // The session has ended, or was never one: said as such, not as an I/O error.
             Case{model::SessionAction::LogOff, "TerminateSession", "s",
                  "org.freedesktop.login1.NoSuchSession", platform::qt::kNoSuchSession},
         }) {
        Refuse(QString::fromUtf8(c.method), QString::fromUtf8(c.signature), QString::fromUtf8(c.error));
        const model::RequestResult result = logind->RequestSessionAction(c.action, true);
        EXPECT_FALSE(result.succeeded) << c.error;
        EXPECT_EQ(result.errorCode, c.errorCode) << c.error;
    }
    qunsetenv("XDG_SESSION_ID");
    EXPECT_EQ(platform::qt::SystemErrorText(platform::qt::kNoSuchSession),
              platform::qt::Utf8ToGbk("没有这个会话"));
}

// A logind that never answers: each call ends at its limit, and meanwhile the thread goes on
// dispatching events (a window would keep drawing and taking clicks).
TEST_F(LogindTest, AHungBusNeverHoldsTheThread) {
    StartMock();
    qputenv("XDG_SESSION_ID", "c7");
    // The mock answers nothing for three seconds: its GetSessionByPID sleeps, and every call waits
    // behind it.
    MockCall(
        QStringLiteral("AddMethod"),
        {QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("GetSessionByPID"),
         QStringLiteral("u"), QStringLiteral("o"), QStringLiteral("import time; time.sleep(3); ret = '/'")});
    Logind limited(*connection, {.lookupMs = 300, .requestMs = 600});
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(50);
    QElapsedTimer clock;
    clock.start();
    const model::RequestResult result = limited.RequestSessionAction(model::SessionAction::LogOff, true);
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.errorCode, static_cast<uint32_t>(ETIMEDOUT));
    // The lookup's limit, then the request's: about 900 ms.
    EXPECT_GE(elapsed, 800);
    EXPECT_LT(elapsed, 2000);
    EXPECT_GE(ticks, static_cast<int>(elapsed / 50 / 2)) << "over " << elapsed << " ms";
    qunsetenv("XDG_SESSION_ID");
}

TEST_F(LogindTest, WithoutLogindEveryRequestFailsAsRefused) {
    // The bus runs, nobody serves logind on it.
    Logind absent(*connection);
    const model::RequestResult onBus = absent.RequestSessionAction(model::SessionAction::ShutDown, true);
    EXPECT_FALSE(onBus.succeeded);
    EXPECT_EQ(onBus.errorCode, static_cast<uint32_t>(ECONNREFUSED));
    // No bus at all.
    Logind noBus(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                               QStringLiteral("hz-none")));
    const model::RequestResult offBus = noBus.RequestSessionAction(model::SessionAction::Restart, true);
    EXPECT_FALSE(offBus.succeeded);
    EXPECT_EQ(offBus.errorCode, static_cast<uint32_t>(ECONNREFUSED));
    platform::qt::LogindIdleInhibitor noBusInhibitor(noBus.Bus());
    noBusInhibitor.Hold();
    EXPECT_EQ(noBusInhibitor.Descriptor(), -1);
    QDBusConnection::disconnectFromBus(QStringLiteral("hz-none"));
}

// Logind keeps the inhibitor while the program holds its descriptor: from the hold to the release,
// whichever way the schedule ends, and only one however often it is asked for.
TEST_F(LogindTest, TheIdleInhibitorLivesFromHoldToRelease) {
    StartMock();
    platform::qt::LogindIdleInhibitor inhibitor(*connection);
    EXPECT_TRUE(Inhibitors().isEmpty());
    inhibitor.Hold();
    inhibitor.Hold();
    ASSERT_TRUE(PumpUntil([&] { return inhibitor.Descriptor() >= 0; }));
    EXPECT_EQ(Inhibitors(), QStringList{QStringLiteral("idle 禾舟定时关机 block")});
    const int descriptor = inhibitor.Descriptor();
    inhibitor.Release();
    EXPECT_EQ(inhibitor.Descriptor(), -1);
    errno = 0;
    EXPECT_EQ(fcntl(descriptor, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_TRUE(PumpUntil([&] { return Inhibitors().isEmpty(); }));
}

TEST_F(LogindTest, AnInhibitorThatArrivesAfterTheReleaseIsDropped) {
    StartMock();
    platform::qt::LogindIdleInhibitor inhibitor(*connection);
    inhibitor.Hold();
    inhibitor.Release();  // before logind's answer
    PumpUntil([] { return false; }, 500);
    EXPECT_EQ(inhibitor.Descriptor(), -1);
    EXPECT_TRUE(PumpUntil([&] { return Inhibitors().isEmpty(); }));
    // A new schedule holds one again.
    inhibitor.Hold();
    EXPECT_TRUE(PumpUntil([&] { return inhibitor.Descriptor() >= 0; }));
    EXPECT_EQ(Inhibitors().size(), 1);
}

}  // namespace
}  // namespace qt_tests
