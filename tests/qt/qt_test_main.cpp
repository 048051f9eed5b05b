// One QApplication for every test of the Qt platform, on the offscreen display unless the environment
// names another, in a Chinese locale, and with the machine's system and session buses out of reach: the
// tests that speak to logind or the desktop session make buses of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdlib>

int main(int argc, char** argv) {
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
