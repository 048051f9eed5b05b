// The yardsticks of the start-up and idle benchmark: one window that only shows itself, or, with
// "--label", a window whose one label is rewritten once a second.
#include <windows.h>

#include <cwchar>

namespace {

constexpr UINT_PTR kTimer = 1;
HWND label = nullptr;
int ticks = 0;

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER: {
            wchar_t text[32];
            std::swprintf(text, 32, L"%d", ++ticks);
            SetWindowTextW(label, text);
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    const bool withLabel = std::wcsstr(commandLine, L"--label") != nullptr;
    WNDCLASSW wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = L"HezhouBench.Minimal";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 357, 284, nullptr, nullptr, instance, nullptr);
    if (withLabel) {
        label = CreateWindowExW(0, L"STATIC", L"0", WS_CHILD | WS_VISIBLE, 10, 10, 200, 20, hwnd, nullptr,
                                instance, nullptr);
        SetTimer(hwnd, kTimer, 1000, nullptr);
    }
    ShowWindow(hwnd, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
