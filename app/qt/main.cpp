// The Linux program's entry: the system's part of the program's run (ui/program_run.h) and the command
// line read as this system gives it.
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QStyleFactory>
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/event_loop.h"
#include "platform/qt/fonts.h"
#include "platform/qt/launch.h"
#include "platform/qt/logind.h"
#include "platform/qt/native_text.h"
#include "platform/qt/other_instances.h"
#include "platform/qt/program_path.h"
#include "platform/qt/program_windows.h"
#include "platform/qt/system_services.h"
#include "platform/qt/system_window_requests.h"
#include "platform/qt/user_input.h"
#include "ui/outside_stop.h"
#include "ui/program_run.h"

namespace {

using ui::ProgramText;

// A text of the program (GBK) on a standard stream, in UTF-8 as a terminal reads it.
void Print(FILE* stream, std::string_view gbk) {
    const QByteArray utf8 = platform::qt::GbkToUtf8(gbk);
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stream);
    std::fflush(stream);
}

struct Edition {
    static constexpr std::string_view kName = "hezhou-timer";
    static constexpr bool kWindowsSpellings = false;

    using Path = QByteArray;  // file-system bytes

    char** argv;  // the program's name first

    // The usage on the standard output, the rest on the standard error.
    static void Show(ProgramText kind, std::string_view text) {
        Print(kind == ProgramText::Usage ? stdout : stderr, text);
        if (kind == ProgramText::NotApplied) Print(stderr, "\n");
    }

    Path AbsoluteRunPath(size_t argument) const { return platform::qt::AbsolutePath(argv[argument + 1]); }
    // Only an executable file runs.
    static ui::RunPathKind KindOfRunPath(const Path& path) {
        switch (platform::qt::RunnableFileError(path)) {
            case 0:
                return ui::RunPathKind::File;
            case ENOENT:
                return ui::RunPathKind::Missing;
            case EISDIR:
                return ui::RunPathKind::Folder;
            default:
                return ui::RunPathKind::NotExecutable;
        }
    }

    // Every other instance on the user's session bus; only the bus is needed: no display, no window.
    bool AskOtherInstances(ui::CancelOutcome& outcome) const {
        int qtArgc = 1;
        QCoreApplication application(qtArgc, argv);
        const QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            Print(stderr, ui::NoSessionBusNotice());
            return false;
        }
        for (const platform::qt::InstanceReply& reply : platform::qt::StopOtherInstances(bus)) {
            if (reply.notThisProgram) {
                outcome.AddNotThisProgram(reply.pid);
            } else if (reply.answer) {
                outcome.Add(reply.pid, *reply.answer);
            } else {
                outcome.AddUnreachable(reply.pid, platform::qt::QStringToGbk(reply.error));
            }
        }
        return true;
    }

    // Relative paths dropped into the path box refer to the program's own folder.
    static void EnterProgramFolder() {
        const QByteArray folder = platform::qt::ProgramFolder();
        if (folder.isEmpty() || chdir(folder.constData()) != 0) return;
    }

    // The application, given none of the arguments: they are this program's options only (Qt's own,
    // such as -platform, are refused as unknown; its environment variables still apply).
    struct Display {
        explicit Display(const Edition& edition) : application(qtArgc, edition.argv) {
            QApplication::setApplicationName(QStringLiteral("hezhou-timer"));
            QApplication::setDesktopFileName(QStringLiteral("hezhou-timer"));
            // The windows end the program themselves, once neither is left (the event loop's quit).
            QApplication::setQuitOnLastWindowClosed(false);
            // One style whatever the desktop: the controls' metrics are the ones the tables were
            // checked in.
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setFont(platform::qt::ProgramFont({}));
        }
        int qtArgc = 1;
        QApplication application;
    };

    struct Windows {
        Windows(const Edition&, scheduler::ProgramVariables& variables)
            : logind(QDBusConnection::systemBus()),
              services(logind, windows.DroppedPath()),
              windowRequests(windows),
              app(windows, services, windowRequests, variables),
              input(windows, windowRequests),
              instance([this] { return ui::AnswerStopRequest(app, input, windows); }) {}

        // Another process's --cancel reaches this one on the session bus from before the first window
        // (the start-up's wait dispatches its calls) until the loop ends. A name it cannot take is
        // said, since no --cancel will reach this instance then; no session bus at all is the
        // desktop's choice: nothing is said.
        void ReachableBeforeLoading() {
            using Registration = platform::qt::InstanceService::Registration;
            const QString name = platform::qt::InstanceName(QCoreApplication::applicationPid());
            const Registration result = instance.Register(QDBusConnection::sessionBus(), name);
            if (result == Registration::NameTaken || result == Registration::Refused)
                Print(stderr,
                      ui::UnregisteredInstanceNotice(name.toStdString(), result == Registration::NameTaken));
        }
        void Unreachable() { instance.Withdraw(); }

        bool ShowMinimized() {
            QWidget* main = windows.Widget(model::ControlId::MainWindow);
            if (main == nullptr) return false;
            main->showMinimized();
            return true;
        }
        // Bytes that are not UTF-8 are kept too, and the GBK form the drop hands on is the memory's own.
        void RememberRunPath(const Path& exact, core::Text& path) {
            windows.DroppedPath().Remember(exact);
            path = windows.DroppedPath().Gbk();
        }
        static void RunEventLoop() { platform::qt::RunEventLoop(); }

        platform::qt::ProgramWindows windows;
        platform::qt::Logind logind;
        platform::qt::SystemServices services;
        platform::qt::SystemWindowRequests windowRequests;
        ui::App app;
        platform::qt::SystemUserInput input;
        platform::qt::InstanceService instance;
    };
};

}  // namespace

int main(int argc, char** argv) {
    // Each argument in GBK, the program's text, marked inexact when a character has no GBK form.
    std::vector<ui::CommandArgument> args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view given(argv[i]);
        core::Text gbk = platform::qt::Utf8ToGbk(given);
        const bool exact = platform::qt::GbkToUtf8(gbk) == QByteArrayView(given.data(), given.size());
        args.push_back({std::move(gbk), exact});
    }
    Edition edition{.argv = argv};
    return ui::RunProgram(edition, args);
}
