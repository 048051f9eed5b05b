// model::WindowRequests over Win32: the themed look, window loading and destruction, the drop target.
#include "platform/win32/system_window_requests.h"

#include "platform/win32/native_text.h"
#include "resources/resource_ids.h"

namespace platform::win32 {

SystemWindowRequests::SystemWindowRequests(ProgramWindows& windows)
    : windows_(windows), dropTarget_([this](const std::wstring& text) { OnFilesReceived(text); }) {}

void SystemWindowRequests::EnableCustomControlLook() {
    look_.Activate(IDR_THEMED_CONTROLS);
}

void SystemWindowRequests::LoadWindow(const model::WindowDescription& description) {
    windows_.Load(description);
}

bool SystemWindowRequests::WindowExists(model::ControlId window) const {
    return windows_.Handle(window) != nullptr;
}

bool SystemWindowRequests::AttachDropTarget(model::ControlId control) {
    HWND hwnd = windows_.Handle(control);
    if (dropTarget_.Attached() || hwnd == nullptr) return false;
    return dropTarget_.Attach(hwnd);
}

void SystemWindowRequests::WithdrawDropTarget() {
    dropTarget_.Withdraw();
}

void SystemWindowRequests::RequestDestroy(model::ControlId window) {
    // Queued, so the window goes when the loop takes the request; a window that is gone is skipped.
    HWND hwnd = windows_.Handle(window);
    if (hwnd != nullptr && IsWindow(hwnd)) PostMessageW(hwnd, WM_CLOSE, 0, 0);
}

void SystemWindowRequests::OnFilesReceived(const std::wstring& text) {
    // The handler writes the GBK text into the box; the box then shows the exact wide text.
    windows_.DroppedPath().Remember(text);
    if (sink_ != nullptr) sink_->OnFilesReceived(WideToGbk(text));
}

}  // namespace platform::win32
