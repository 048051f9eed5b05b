// The event loop, its nested waits and the quit request, on Qt's loop and the monotonic clock.
#include "platform/qt/event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace platform::qt {
namespace {

// The one user-interface thread's loop state.
QEventLoop* mainLoop = nullptr;
bool loopStarted = false;
bool quitRequested = false;

}  // namespace

void ProcessPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitProcessingEvents(int32_t milliseconds) {
    if (milliseconds <= 0) return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    // Only this loop's own exit ends it: the program never calls QCoreApplication::quit, which would
    // end every nested loop of the thread at once.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&loop] { loop.exit(0); });
    for (;;) {
        ProcessPendingEvents();
        const qint64 elapsed = clock.elapsed();
        if (elapsed > milliseconds) return;
        // Sleeps in the nested loop until the time is up, dispatching what arrives; one millisecond
        // more, so that the wait lasts strictly longer than asked.
        deadline.start(static_cast<int>(milliseconds - elapsed + 1));
        loop.exec();
    }
}

int RunEventLoop() {
    loopStarted = true;
    if (quitRequested) return 0;
    QEventLoop loop;
    mainLoop = &loop;
    loop.exec();
    mainLoop = nullptr;
    return 0;
}

bool EventLoopStarted() {
    return loopStarted;
}

// QEventLoop::exit marks only the main loop: a wait or message box nested in it runs on until it
// returns, and the main loop ends when control is back at its level.
void RequestQuit() {
    quitRequested = true;
    if (mainLoop != nullptr) mainLoop->exit(0);
}

}  // namespace platform::qt
