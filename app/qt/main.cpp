// The Linux program's entry: prepares the process, loads the main window and runs the event loop.
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QStyleFactory>
#include <climits>
#include <string>

#include "platform/qt/event_loop.h"
#include "platform/qt/fonts.h"
#include "platform/qt/logind.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_window_requests.h"
#include "platform/qt/window_runtime.h"
#include "scheduler/program_variables.h"
#include "ui/app.h"
#include "ui/window_tables.h"

namespace {

// Relative paths dropped into the path box refer to the program's own folder.
void EnterProgramFolder() {
    char path[PATH_MAX + 1] = {};
    const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    if (length <= 0) return;
    std::string folder(path, static_cast<size_t>(length));
    const size_t slash = folder.find_last_of('/');
    if (slash == std::string::npos) return;
    folder.resize(slash == 0 ? 1 : slash);
    if (chdir(folder.c_str()) != 0) return;
}

int RunProgram() {
    scheduler::ProgramVariables variables;
    platform_qt::WindowRuntime runtime;
    platform_qt::Logind logind(QDBusConnection::systemBus());
    platform_qt::QtServices services(logind, runtime.ExactTexts());
    platform_qt::QtWindowRequests windowRequests(runtime);
    ui::App app(runtime, services, windowRequests, variables);
    runtime.SetSink(&app);
    windowRequests.SetSink(&app);

    if (runtime.Load(ui::MainWindowDescription()) == nullptr) return 1;
    runtime.NotifyCreated();
    if (ui::MainWindowDescription().visible) runtime.SetVisible(model::ControlId::MainWindow, true);
    // A window closed during the start-up wait leaves nothing for the loop to wait for.
    if (runtime.AnyWindowAlive()) platform_qt::RunEventLoop();

    // The exit routine: the clock's text is the one program variable that holds memory.
    variables.currentTimeText.clear();
    variables.currentTimeText.shrink_to_fit();
    runtime.SetSink(nullptr);
    windowRequests.SetSink(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    EnterProgramFolder();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hezhou-timer"));
    QApplication::setDesktopFileName(QStringLiteral("hezhou-timer"));
    // The windows end the program themselves, once neither is left (the event loop's quit).
    QApplication::setQuitOnLastWindowClosed(false);
    // One style whatever the desktop: the controls' metrics are the ones the tables were checked in.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(platform_qt::ProgramFont({}));
    return RunProgram();
}
