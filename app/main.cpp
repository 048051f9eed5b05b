// The program's entry: prepares the process, loads the main window and runs the event loop.
#include <ole2.h>
#include <windows.h>

#include <string>

#include "platform/win32/event_loop.h"
#include "platform/win32/program_path.h"
#include "platform/win32/program_windows.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_window_requests.h"
#include "scheduler/program_variables.h"
#include "ui/app.h"
#include "ui/window_tables.h"

namespace {

// Relative paths typed or dropped into the path box refer to the program's own folder.
void EnterProgramFolder() {
    const std::wstring folder = platform::ProgramFolder();
    if (!folder.empty()) SetCurrentDirectoryW(folder.c_str());
}

int RunProgram(HINSTANCE instance) {
    scheduler::ProgramVariables variables;
    platform::ProgramWindows windows(instance);
    platform::Win32Services services(windows.DroppedPath());
    platform::Win32WindowRequests windowRequests(windows);
    ui::App app(windows, services, windowRequests, variables);
    windows.SetSink(&app);
    windowRequests.SetSink(&app);

    if (windows.Load(ui::MainWindowDescription()) == nullptr) return 1;
    windows.NotifyCreated();
    if (ui::MainWindowDescription().visible) windows.SetVisible(model::ControlId::MainWindow, true);
    // A window closed during the start-up wait leaves nothing for the loop to wait for.
    if (windows.AnyWindowAlive()) platform::RunEventLoop();

    // The exit routine: the clock's text is the one program variable that holds memory.
    variables.currentTimeText.clear();
    variables.currentTimeText.shrink_to_fit();
    windows.SetSink(nullptr);
    windowRequests.SetSink(nullptr);
    return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    EnterProgramFolder();
    const HRESULT ole = OleInitialize(nullptr);
    const int code = RunProgram(instance);
    if (SUCCEEDED(ole)) OleUninitialize();
    return code;
}
