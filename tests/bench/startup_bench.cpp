// Start-up figures of the program beside a minimal window program, measured in one Wine prefix in one
// run; prints figures, passes or fails nothing.
//
//   startup_bench PROGRAM MINIMAL [--runs N]   CreateProcess until the main window is visible, for the
//                                              program and the minimal window alternately, N runs each
//   startup_bench --start-countdown            starts an hour's countdown in the running program (for
//                                              the idle figures, which scripts/bench.sh reads from /proc)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "model/control_id.h"
#include "model/window_identity.h"
#include "platform/win32/window_class_names.h"

namespace {

using model::ControlId;

double NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Child {
    PROCESS_INFORMATION process{};
    bool started = false;
};

Child Start(const std::wstring& exe, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    Child child;
    child.started = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &child.process) != FALSE;
    return child;
}

struct Search {
    DWORD processId;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK FindVisible(HWND hwnd, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    wchar_t name[64]{};
    GetClassNameW(hwnd, name, 64);
    if (owner == search->processId && std::wcscmp(name, search->className) == 0 && IsWindowVisible(hwnd)) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND VisibleWindow(const Child& child, const wchar_t* className) {
    Search search{child.process.dwProcessId, className, nullptr};
    EnumWindows(FindVisible, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void Stop(Child& child, HWND window) {
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(child.process.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(child.process.hProcess, 1);
    CloseHandle(child.process.hThread);
    CloseHandle(child.process.hProcess);
}

// Milliseconds from CreateProcess until the window of `className` is visible; negative on failure.
double StartupMs(const std::wstring& exe, const std::wstring& arguments, const wchar_t* className) {
    const double start = NowMs();
    Child child = Start(exe, arguments);
    if (!child.started) return -1;
    HWND window = nullptr;
    while ((window = VisibleWindow(child, className)) == nullptr && NowMs() - start < 20000) Sleep(1);
    const double elapsed = NowMs() - start;
    Stop(child, window);
    return window != nullptr ? elapsed : -1;
}

HWND Control(HWND window, ControlId id) {
    HWND found = GetDlgItem(window, model::WindowIdOf(id));
    if (found != nullptr) return found;
    // Controls of the group box are its children.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((found = GetDlgItem(child, model::WindowIdOf(id))) != nullptr) return found;
    }
    return nullptr;
}

// Starts an hour's countdown in the running program, as a user would with three clicks and a number.
int StartPendingCountdown() {
    HWND window = nullptr;
    for (int i = 0; i < 200 && (window = FindWindowW(platform::win32::kMainWindowClass, nullptr)) == nullptr;
         ++i)
        Sleep(50);
    if (window == nullptr || !IsWindowVisible(window)) return 1;
    SendMessageW(Control(window, ControlId::单选框_倒计时), BM_CLICK, 0, 0);
    SetWindowTextW(Control(window, ControlId::编辑框_时), L"1");
    SendMessageW(Control(window, ControlId::按钮_启动), BM_CLICK, 0, 0);
    return IsWindowEnabled(Control(window, ControlId::按钮_中止)) ? 0 : 1;
}

struct Summary {
    double median, min, max;
};

Summary Summarize(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return {-1, -1, -1};
    return {values[values.size() / 2], values.front(), values.back()};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"--start-countdown") == 0) return StartPendingCountdown();
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM MINIMAL [--runs N] | --start-countdown\n");
        return 2;
    }
    const std::wstring program = argv[1];
    const std::wstring minimal = argv[2];
    int runs = 9;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--runs") == 0) runs = _wtoi(argv[i + 1]);
    }

    // A first start of each warms the prefix's caches; it is not counted.
    StartupMs(program, L"", platform::win32::kMainWindowClass);
    StartupMs(minimal, L"", L"HezhouBench.Minimal");
    std::vector<double> programMs, minimalMs;
    for (int i = 0; i < runs; ++i) {
        programMs.push_back(StartupMs(program, L"", platform::win32::kMainWindowClass));
        minimalMs.push_back(StartupMs(minimal, L"", L"HezhouBench.Minimal"));
    }
    const Summary p = Summarize(programMs);
    const Summary m = Summarize(minimalMs);
    std::printf("start-up, CreateProcess to visible window, %d alternating runs (ms):\n", runs);
    std::printf("  %-34s median %7.1f   min %7.1f   max %7.1f\n", "HezhouTimer.exe", p.median, p.min, p.max);
    std::printf("  %-34s median %7.1f   min %7.1f   max %7.1f\n", "minimal window", m.median, m.min, m.max);
    std::printf("  %-34s %7.1f (at most 1060)\n", "difference of medians", p.median - m.median);
    return 0;
}
