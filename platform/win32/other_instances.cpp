#include "platform/win32/other_instances.h"

#include <windows.h>

#include "model/window_identity.h"

namespace platform {

int StopOtherInstances() {
    int stopped = 0;
    HWND main = nullptr;
    while ((main = FindWindowExW(nullptr, main, model::kMainWindowClass, nullptr)) != nullptr) {
        DWORD pid = 0;
        GetWindowThreadProcessId(main, &pid);
        HWND stop = GetDlgItem(main, model::WindowIdOf(model::ControlId::按钮_中止));
        if (pid == GetCurrentProcessId() || stop == nullptr || !IsWindowVisible(main) ||
            !IsWindowEnabled(main) || !IsWindowVisible(stop) || !IsWindowEnabled(stop))
            continue;
        DWORD_PTR result = 0;
        SendMessageTimeoutW(stop, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
        if (!IsWindowEnabled(stop)) ++stopped;
    }
    return stopped;
}

}  // namespace platform
