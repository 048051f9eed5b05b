#pragma once

// What the Qt tests that talk D-Bus share: a bus daemon of their own, ending it and its mocks, and
// waiting on the event loop. The C++ side's one home for private buses (the shell side's is
// scripts/lib/test-env.sh): each test starts a bus and its mocks afresh in SetUp, so that no test
// sees another's mock state, which one bus shared by the whole CTest run could not give.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

namespace qt_tests {

// Runs the event loop until `done` holds or `milliseconds` have passed; whether `done` held.
inline bool PumpUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Starts `daemon` as a dbus-daemon of `type` ("system" or "session") listening on a socket in
// `folder`, open to every client; its address, empty when it did not start. The caller ends it.
inline QString StartPrivateBus(QProcess& daemon, const QTemporaryDir& folder, const char* type) {
    if (!folder.isValid()) return {};
    QFile config(folder.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly)) return {};
    config.write(
        "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
        "<busconfig><type>" +
        QByteArray(type) +
        "</type><listen>unix:path=" + QFile::encodeName(folder.filePath(QStringLiteral("bus"))) +
        "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/>"
        "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/></policy></busconfig>\n");
    config.close();
    daemon.setProgram(QStringLiteral(HZ_DBUS_DAEMON));
    daemon.setArguments({QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1")});
    daemon.setProcessChannelMode(QProcess::SeparateChannels);
    daemon.start();
    if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000)) return {};
    return QString::fromUtf8(daemon.readLine().trimmed());
}

// Ends `process` (a bus daemon or a mock): asked to end, killed when it has not within three seconds.
inline void StopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) process.kill();
    process.waitForFinished(3000);
}

}  // namespace qt_tests
