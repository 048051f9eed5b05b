// The Windows program's entry: the system's part of the program's run (ui/program_run.h) and the
// command line read as this system gives it.
#include <ole2.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/program_texts.h"
#include "platform/win32/event_loop.h"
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

    // In a box, but for --cancel's report, which goes to the standard error of the caller's console.
    void Show(ProgramText kind, std::string_view text) const {
        if (kind == ProgramText::CancelReport) return platform::win32::WriteStandardError(text);
        MessageBoxW(nullptr, platform::win32::GbkToWide(text).c_str(),
                    platform::win32::GbkToWide(model::kProgramTitle).c_str(),
                    MB_OK | (kind == ProgramText::Usage ? MB_ICONINFORMATION : MB_ICONERROR));
    }

    Path AbsoluteRunPath(size_t argument) const { return platform::win32::FullPath(argv[argument + 1]); }
    static ui::RunPathKind KindOfRunPath(const Path& path) {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return ui::RunPathKind::Missing;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return ui::RunPathKind::Folder;
        return ui::RunPathKind::File;
    }

    // Every other instance in this desktop session.
    static bool AskOtherInstances(ui::CancelOutcome& outcome) {
        for (const platform::win32::InstanceReply& reply : platform::win32::StopOtherInstances()) {
            if (reply.answer) {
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
