// The program's entry: reads the command line, prepares the process, loads the main window (filled
// as the arguments ask) and runs the event loop.
#include <ole2.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/datetime.h"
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
#include "scheduler/program_variables.h"
#include "ui/app.h"
#include "ui/cancel_outcome.h"
#include "ui/command_line.h"
#include "ui/command_line_apply.h"
#include "ui/outside_stop.h"
#include "ui/window_tables.h"
#include "ui/windows_command_line.h"

namespace {

// Relative paths typed or dropped into the path box refer to the program's own folder.
void EnterProgramFolder() {
    const std::wstring folder = platform::win32::ProgramFolder();
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

void ShowCommandLineBox(std::string_view text, UINT icon) {
    MessageBoxW(nullptr, platform::win32::GbkToWide(text).c_str(),
                platform::win32::GbkToWide("禾舟定时关机1.0").c_str(), MB_OK | icon);
}

// --cancel: asks every other instance to stop its schedule and says why one that was not stopped was
// not, unless it simply had nothing pending.
int CancelOtherInstances() {
    ui::CancelOutcome outcome;
    for (const platform::win32::InstanceReply& reply : platform::win32::StopOtherInstances()) {
        if (reply.answer) {
            outcome.Add(reply.pid, *reply.answer);
        } else {
            outcome.AddUnreachable(
                reply.pid,
                scheduler::FailureDetail(
                    platform::win32::WideToGbk(platform::win32::SystemMessage(reply.error)), reply.error));
        }
    }
    platform::win32::WriteStandardError(outcome.Report());
    return outcome.ExitCode();
}

// `request` (null without arguments) is carried out once the main window is shown; `widePath` is the
// exact form of its --run path.
int RunProgram(HINSTANCE instance, const ui::CommandRequest* request, const wchar_t* widePath) {
    scheduler::ProgramVariables variables;
    platform::win32::ProgramWindows windows(instance);
    platform::win32::SystemServices services(windows.DroppedPath());
    platform::win32::SystemWindowRequests windowRequests(windows);
    ui::App app(windows, services, windowRequests, variables);
    windows.SetSink(&app);
    windowRequests.SetSink(&app);
    platform::win32::SystemUserInput input(windows, app);
    // Another process's --cancel reaches this one's 中止 with a window message while a window is open.
    windows.SetStopRequestHandler(
        [&] { return static_cast<int32_t>(ui::AnswerStopRequest(app.schedule(), input, windows)); });

    if (windows.Load(ui::MainWindowDescription()) == nullptr) return 1;
    windows.NotifyCreated();
    if (ui::MainWindowDescription().visible) {
        if (request != nullptr && request->minimized) {
            // Minimised without taking the activation; its controls are built first, as showing does.
            windows.Handle(model::ControlId::按钮_启动);
            ShowWindow(windows.Handle(model::ControlId::MainWindow), SW_SHOWMINNOACTIVE);
        } else {
            windows.SetVisible(model::ControlId::MainWindow, true);
        }
    }
    int code = 0;
    if (request != nullptr && windows.AnyWindowAlive()) {
        // The path reaches the box as a drop does; its characters outside GBK are kept the same way.
        if (request->task == ui::CommandTask::Run) windows.DroppedPath().Remember(widePath);
        const ui::CommandError error = ui::ApplyCommandRequest(*request, input, windows);
        if (error != ui::CommandError::None) {
            ShowCommandLineBox(ui::CommandErrorReason(error), MB_ICONERROR);
            windowRequests.RequestDestroy(model::ControlId::MainWindow);
            code = 2;
        }
    }
    // A window closed during the start-up wait leaves nothing for the loop to wait for.
    if (windows.AnyWindowAlive()) platform::win32::RunEventLoop();

    // The exit routine: the clock's text is the one program variable that holds memory.
    variables.currentTimeText.clear();
    variables.currentTimeText.shrink_to_fit();
    windows.SetStopRequestHandler(nullptr);
    windows.SetSink(nullptr);
    windowRequests.SetSink(nullptr);
    return code;
}

ui::RunPathKind KindOfRunPath(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return ui::RunPathKind::Missing;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return ui::RunPathKind::Folder;
    return ui::RunPathKind::File;
}

// `args` are the arguments converted to GBK (marked inexact when a character has no GBK form),
// `wide` the command line as split, the program's name first.
int Main(HINSTANCE instance, const std::vector<ui::CommandArgument>& args,
         const std::vector<std::wstring>& wide) {
    const core::DateTime now = core::CurrentTime();
    const ui::CommandLineRules rules{.windowsSpellings = true,
                                     .firstYear = core::YearOf(now),
                                     .now = now,
                                     .momentExists = core::LocalMomentExists};
    ui::CommandLine command = ui::ParseCommandLine(args, rules);
    // Made absolute against the caller's folder before the program moves to its own.
    const bool runPath = ui::NamesRunPath(command);
    const std::wstring path =
        runPath ? platform::win32::FullPath(wide[command.pathArgument + 1]) : std::wstring();
    if (runPath) {
        ui::CheckRunPath(command, KindOfRunPath(path));
        command.request.path = platform::win32::WideToGbk(path);
    }
    if (command.error != ui::CommandError::None) {
        ShowCommandLineBox(ui::CommandErrorText(command, args, rules), MB_ICONERROR);
        return 2;
    }
    if (command.request.help) {
        ShowCommandLineBox(ui::CommandLineUsage(true), MB_ICONINFORMATION);
        return 0;
    }
    if (command.request.cancel) return CancelOtherInstances();

    EnterProgramFolder();
    const HRESULT ole = OleInitialize(nullptr);
    const int code = RunProgram(instance, args.empty() ? nullptr : &command.request, path.c_str());
    if (SUCCEEDED(ole)) OleUninitialize();
    return code;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    platform::win32::RestrictDllSearchToSystem();
    // The command line split by the C run-time's rules, in the program's own code: the arguments are
    // the same whichever run-time the system has (ui/windows_command_line.h).
    const std::vector<std::wstring> argv = ui::SplitWindowsCommandLine(GetCommandLineW());
    std::vector<ui::CommandArgument> args(argv.size() - 1);
    for (size_t i = 0; i < args.size(); ++i) {
        args[i].text = platform::win32::WideToGbk(argv[i + 1]);
        args[i].exact = platform::win32::GbkToWide(args[i].text) == argv[i + 1];
    }
    return Main(instance, args, argv);
}
