// One QApplication for every test of the Qt platform, on the offscreen display unless the environment
// names another, in a Chinese locale, and with the machine's system and session buses out of reach: the
// tests that speak to logind or the desktop session make buses of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QStyleFactory>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace {

// An object whose calls are delivered to the main thread, which never takes them.
class Mute final : public QDBusVirtualObject {
  public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return false; }
};

// A silent instance: owns four names of the instances' prefix on the bus at `address`, with the
// instances' object, and never answers (its main thread sleeps and dispatches nothing), for the test
// of --cancel's one time limit.
int SilentInstance(int argc, char** argv, const char* address) {
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(address), QStringLiteral("silent"));
    Mute mute;
    bus.registerVirtualObject(QStringLiteral("/org/hezhou/Timer"), &mute, QDBusConnection::SingleNode);
    for (int i = 1; i <= 4; ++i)
        bus.registerService(QStringLiteral("org.hezhou.Timer.Instance_") + QString::number(900000 + i));
    std::puts("ready");
    std::fflush(stdout);
    QThread::sleep(30);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* silent = std::getenv("HZ_SILENT_INSTANCE_BUS")) return SilentInstance(argc, argv, silent);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "zh_CN.UTF-8", 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/hezhou-tests-use-private-buses", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/hezhou-tests-use-private-buses", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return RUN_ALL_TESTS();
}
