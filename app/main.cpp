// The Windows program's entry: the system's part of the program's run (ui/program_run.h) and the
// command line read as this system gives it.
#include <ole2.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/convert.h"
#include "model/program_texts.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/launch.h"
#include "platform/win32/native_text.h"
#include "platform/win32/other_instances.h"
#include "platform/win32/program_path.h"
#include "platform/win32/program_windows.h"
#include "platform/win32/standard_error.h"
#include "platform/win32/system_dll_search.h"
#include "platform/win32/system_error.h"
#include "platform/win32/system_services.h"
#include "platform/win32/system_window_requests.h"
#include "platform/win32/user_input.h"
#include "scheduler/failure_message.h"
#include "ui/outside_stop.h"
#include "ui/program_run.h"
#include "ui/windows_command_line.h"

namespace {

using ui::ProgramText;

struct Edition {
    static constexpr std::string_view kName = "HezhouTimer";
    static constexpr bool kWindowsSpellings = true;

    using Path = std::wstring;

    HINSTANCE instance;
    const std::vector<std::wstring>& argv;  // the command line as split, the program's name first

    // Where the caller reads it (the usage on the standard output, the rest on the standard error, or
    // the caller's console), so that a script goes on at once; in a box for a caller that gave
    // nowhere to write (a double-click, a shortcut, the null device). --cancel's report is never boxed.
    void Show(ProgramText kind, std::string_view text) const {
        using platform::win32::StandardStream;
        const StandardStream stream =
            kind == ProgramText::Usage ? StandardStream::Output : StandardStream::Error;
        const bool report = kind == ProgramText::CancelReport;
        // A line of its own, as the other texts end in one.
        const core::Text line =
            kind == ProgramText::NotApplied ? core::JoinTexts({text, "\n"}) : core::Text(text);
        if (platform::win32::WriteStandardStream(stream, line) || report) return;
        MessageBoxW(nullptr, platform::win32::GbkToWide(text).c_str(),
                    platform::win32::GbkToWide(model::kProgramTitle).c_str(),
                    MB_OK | (kind == ProgramText::Usage ? MB_ICONINFORMATION : MB_ICONERROR));
    }

    Path AbsoluteRunPath(size_t argument) const { return platform::win32::FullPath(argv[argument + 1]); }
    // A program, or a batch file the command interpreter can run as it is named.
    static ui::RunPathKind KindOfRunPath(const Path& path) {
        switch (platform::win32::RunnableFileError(path)) {
            case 0:
                return ui::RunPathKind::File;
            case ERROR_DIRECTORY:
                return ui::RunPathKind::Folder;
            case ERROR_BAD_EXE_FORMAT:
                return ui::RunPathKind::NotProgram;
            case ERROR_INVALID_NAME:
                return ui::RunPathKind::BatchNameWithPercent;
            case ERROR_FILENAME_EXCED_RANGE:
                return ui::RunPathKind::TooLong;
            default:
                return ui::RunPathKind::Missing;
        }
    }

    // Every other instance in this desktop session.
    static bool AskOtherInstances(ui::CancelOutcome& outcome) {
        for (const platform::win32::InstanceReply& reply : platform::win32::StopOtherInstances()) {
            if (reply.notThisProgram) {
                outcome.AddNotThisProgram(reply.pid);
            } else if (reply.answer) {
                outcome.Add(reply.pid, *reply.answer);
            } else {
                outcome.AddUnreachable(
                    reply.pid, scheduler::FailureDetail(
                                   platform::win32::WideToGbk(platform::win32::SystemMessage(reply.error)),
                                   reply.error));
            }
        }
        return true;
    }

    // Relative paths typed or dropped into the path box refer to the program's own folder.
    static void EnterProgramFolder() {
        const std::wstring folder = platform::win32::ProgramFolder();
        if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
    }

    // OLE, for dragging files in and for the announcement view.
    struct Display {
        explicit Display(const Edition&) : ole(OleInitialize(nullptr)) {}
        ~Display() {
            if (SUCCEEDED(ole)) OleUninitialize();
        }
        HRESULT ole;
    };

    struct Windows {
        Windows(const Edition& edition, scheduler::ProgramVariables& variables)
            : windows(edition.instance),
              services(windows.DroppedPath()),
              windowRequests(windows),
              app(windows, services, windowRequests, variables),
              input(windows, app) {}

        // Another process's --cancel reaches this one's 中止 with a window message while a window is
        // open: the handler is there before the first window.
        void ReachableBeforeLoading() {
            windows.SetStopRequestHandler(
                [this] { return static_cast<int32_t>(ui::AnswerStopRequest(app, input, windows)); });
        }
        void Unreachable() { windows.SetStopRequestHandler(nullptr); }

        bool ShowMinimized() {
            // Its controls are built first, as showing does.
            windows.Handle(model::ControlId::按钮_启动);
            ShowWindow(windows.Handle(model::ControlId::MainWindow), SW_SHOWMINNOACTIVE);
            return true;
        }
        void RememberRunPath(const Path& exact, core::Text& path) {
            path = platform::win32::WideToGbk(exact);
            windows.DroppedPath().Remember(exact.c_str());
        }
        static void RunEventLoop() { platform::win32::RunEventLoop(); }

        platform::win32::ProgramWindows windows;
        platform::win32::SystemServices services;
        platform::win32::SystemWindowRequests windowRequests;
        ui::App app;
        platform::win32::SystemUserInput input;
    };
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    platform::win32::RestrictDllSearchToSystem();
    // The command line split by the C run-time's rules, in the program's own code: the arguments are
    // the same whichever run-time the system has (ui/windows_command_line.h). Each argument goes on in
    // GBK, marked inexact when a character has no GBK form.
    const std::vector<std::wstring> argv = ui::SplitWindowsCommandLine(GetCommandLineW());
    std::vector<ui::CommandArgument> args(argv.size() - 1);
    for (size_t i = 0; i < args.size(); ++i) {
        args[i].text = platform::win32::WideToGbk(argv[i + 1]);
        args[i].exact = platform::win32::GbkToWide(args[i].text) == argv[i + 1];
    }
    Edition edition{.instance = instance, .argv = argv};
    return ui::RunProgram(edition, args);
}
