// The Linux program's entry: reads the command line, prepares the process, loads the main window
// (filled as the arguments ask) and runs the event loop.
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QStyleFactory>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/datetime.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/fonts.h"
#include "platform/qt/launch.h"
#include "platform/qt/logind.h"
#include "platform/qt/native_text.h"
#include "platform/qt/other_instances.h"
#include "platform/qt/program_windows.h"
#include "platform/qt/system_services.h"
#include "platform/qt/system_window_requests.h"
#include "platform/qt/user_input.h"
#include "scheduler/program_variables.h"
#include "ui/app.h"
#include "ui/cancel_outcome.h"
#include "ui/command_line.h"
#include "ui/command_line_apply.h"
#include "ui/outside_stop.h"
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

// A text of the program (GBK) on a standard stream, in UTF-8 as a terminal reads it. The usage names
// the program by this edition's file name.
void Print(FILE* stream, std::string_view gbk) {
    QByteArray utf8 = platform::qt::GbkToUtf8(gbk);
    const qsizetype usage = utf8.indexOf("用法：HezhouTimer ");
    if (usage >= 0) utf8.replace(usage, qstrlen("用法：HezhouTimer"), "用法：hezhou-timer");
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stream);
    std::fflush(stream);
}

// Refuses a --run path that names no executable file, before any window.
void RefuseUnrunnablePath(ui::CommandLine& command, const QByteArray& path) {
    switch (platform::qt::RunnableFileError(path)) {
        case 0:
            return;
        case ENOENT:
            return ui::CheckRunPath(command, ui::RunPathKind::Missing);
        case EISDIR:
            return ui::CheckRunPath(command, ui::RunPathKind::Folder);
        default:
            return ui::CheckRunPath(command, ui::RunPathKind::NotExecutable);
    }
}

// Takes the instance's name on the user's session bus; a name it cannot take is said, since no --cancel
// will reach this instance then. No session bus at all is the desktop's choice: nothing is said.
void RegisterInstance(platform::qt::InstanceService& instance) {
    using Registration = platform::qt::InstanceService::Registration;
    const QString name = platform::qt::InstanceName(QCoreApplication::applicationPid());
    const Registration result = instance.Register(QDBusConnection::sessionBus(), name);
    if (result == Registration::NameTaken || result == Registration::Refused)
        Print(stderr, ui::UnregisteredInstanceNotice(name.toStdString(), result == Registration::NameTaken));
}

// --cancel: asks every other instance on the user's session bus to stop its schedule and says why one
// that was not stopped was not, unless it simply had nothing pending.
int CancelOtherInstances() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Print(stderr, ui::NoSessionBusNotice());
        return 1;
    }
    ui::CancelOutcome outcome;
    for (const platform::qt::InstanceReply& reply : platform::qt::StopOtherInstances(bus)) {
        if (reply.answer) {
            outcome.Add(reply.pid, *reply.answer);
        } else {
            outcome.AddUnreachable(reply.pid, platform::qt::QStringToGbk(reply.error));
        }
    }
    Print(stderr, outcome.Report());
    return outcome.ExitCode();
}

// `request` (null without arguments) is carried out once the main window is shown; `exactPath` is the
// file-system form of its --run path.
int RunProgram(const ui::CommandRequest* request, const QByteArray& exactPath) {
    scheduler::ProgramVariables variables;
    platform::qt::ProgramWindows runtime;
    platform::qt::Logind logind(QDBusConnection::systemBus());
    platform::qt::SystemServices services(logind, runtime.ExactTexts());
    platform::qt::SystemWindowRequests windowRequests(runtime);
    ui::App app(runtime, services, windowRequests, variables);
    platform::qt::SystemUserInput input(runtime, windowRequests);
    runtime.SetSink(&app);
    windowRequests.SetSink(&app);

    if (runtime.Load(ui::MainWindowDescription()) == nullptr) return 1;
    runtime.NotifyCreated();
    if (ui::MainWindowDescription().visible) {
        QWidget* main = runtime.Widget(model::ControlId::MainWindow);
        if (request != nullptr && request->minimized && main != nullptr) {
            main->showMinimized();
        } else {
            runtime.SetVisible(model::ControlId::MainWindow, true);
        }
    }
    int code = 0;
    if (request != nullptr && runtime.AnyWindowAlive()) {
        // The path reaches the box as a drop does; its characters outside GBK (and bytes that are not
        // UTF-8) are kept the same way, and the GBK form the drop hands on is the memory's own.
        ui::CommandRequest steps = *request;
        if (steps.task == ui::CommandTask::Run) {
            runtime.ExactTexts().Remember(exactPath);
            steps.path = runtime.ExactTexts().Gbk();
        }
        const ui::CommandError error = ui::ApplyCommandRequest(steps, input, runtime);
        if (error != ui::CommandError::None) {
            Print(stderr, ui::CommandErrorReason(error));
            Print(stderr, "\n");
            windowRequests.RequestDestroy(model::ControlId::MainWindow);
            code = 2;
        }
    }
    // Another process's --cancel reaches this one's 中止 on the session bus while a window is open.
    platform::qt::InstanceService instance(
        [&] { return ui::AnswerStopRequest(app.schedule(), input, runtime); });
    if (code == 0) RegisterInstance(instance);
    // A window closed during the start-up wait leaves nothing for the loop to wait for.
    if (runtime.AnyWindowAlive()) platform::qt::RunEventLoop();
    instance.Withdraw();

    // The exit routine: the clock's text is the one program variable that holds memory.
    variables.currentTimeText.clear();
    variables.currentTimeText.shrink_to_fit();
    runtime.SetSink(nullptr);
    windowRequests.SetSink(nullptr);
    return code;
}

void PrepareApplication() {
    QApplication::setApplicationName(QStringLiteral("hezhou-timer"));
    QApplication::setDesktopFileName(QStringLiteral("hezhou-timer"));
    // The windows end the program themselves, once neither is left (the event loop's quit).
    QApplication::setQuitOnLastWindowClosed(false);
    // One style whatever the desktop: the controls' metrics are the ones the tables were checked in.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(platform::qt::ProgramFont({}));
}

}  // namespace

// The arguments are this program's options only: Qt is given none of them (its own, such as -platform,
// are refused as unknown; its environment variables still apply).
int main(int argc, char** argv) {
    // Each argument in GBK, the program's text, marked inexact when a character has no GBK form.
    std::vector<ui::CommandArgument> args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view given(argv[i]);
        core::Text gbk = platform::qt::Utf8ToGbk(given);
        const bool exact = platform::qt::GbkToUtf8(gbk) == QByteArrayView(given.data(), given.size());
        args.push_back({std::move(gbk), exact});
    }
    const core::DateTime now = core::CurrentTime();
    const ui::CommandLineRules rules{.windowsSpellings = false,
                                     .firstYear = core::YearOf(now),
                                     .now = now,
                                     .momentExists = core::LocalMomentExists};
    ui::CommandLine command = ui::ParseCommandLine(args, rules);
    // A relative --run path names a file in the caller's folder, taken before the program changes
    // folder.
    const bool runPath = ui::NamesRunPath(command);
    const QByteArray path =
        runPath ? platform::qt::AbsolutePath(argv[command.pathArgument + 1]) : QByteArray();
    if (runPath) RefuseUnrunnablePath(command, path);
    if (command.error != ui::CommandError::None) {
        Print(stderr, ui::CommandErrorText(command, args, rules));
        return 2;
    }
    if (command.request.help) {
        Print(stdout, ui::CommandLineUsage(false));
        return 0;
    }
    if (command.request.cancel) {
        // Only the session bus is needed: no display, no window.
        int qtArgc = 1;
        QCoreApplication application(qtArgc, argv);
        return CancelOtherInstances();
    }

    EnterProgramFolder();
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    PrepareApplication();
    return RunProgram(args.empty() ? nullptr : &command.request, path);
}
