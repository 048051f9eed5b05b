#include "platform/win32/win32_shell.h"

#include "platform/win32/text_win32.h"
#include "resources/resource_ids.h"

namespace platform {

Win32Shell::Win32Shell(WindowRuntime& runtime)
    : runtime_(runtime), dropTarget_([this](const std::wstring& text) { OnFilesReceived(text); }) {}

void Win32Shell::EnableCustomControlLook() {
    look_.Activate(GetModuleHandleW(nullptr), IDR_THEMED_CONTROLS);
}

void Win32Shell::LoadWindow(const model::WindowDescription& description) {
    runtime_.Load(description);
}

bool Win32Shell::WindowExists(model::ControlId window) const {
    return runtime_.Handle(window) != nullptr;
}

bool Win32Shell::AttachDropTarget(model::ControlId control) {
    HWND hwnd = runtime_.Handle(control);
    if (dropTarget_.Attached() || hwnd == nullptr) return false;
    return dropTarget_.Attach(hwnd);
}

void Win32Shell::WithdrawDropTarget() {
    dropTarget_.Withdraw();
}

void Win32Shell::RequestDestroy(model::ControlId window) {
    // Queued, so the window goes when the loop takes the request; a window that is gone is skipped.
    HWND hwnd = runtime_.Handle(window);
    if (hwnd != nullptr && IsWindow(hwnd)) PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void Win32Shell::OnFilesReceived(const std::wstring& text) {
    // The handler writes the GBK text into the box; the box then shows the exact wide text.
    runtime_.WideTexts().Remember(text);
    if (sink_ != nullptr) sink_->OnFilesReceived(WideToGbk(text));
}

}  // namespace platform
