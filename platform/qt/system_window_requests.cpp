// The handlers' window-level requests on Linux: loading a window, the path box's drop target, queued
// destruction.
#include "platform/qt/system_window_requests.h"

#include <QMetaObject>

namespace platform::qt {

SystemWindowRequests::SystemWindowRequests(ProgramWindows& windows)
    : windows_(windows), dropTarget_([this](const QByteArray& text) { OnFilesReceived(text); }) {}

void SystemWindowRequests::LoadWindow(const model::WindowDescription& description) {
    windows_.Load(description);
}

bool SystemWindowRequests::WindowExists(model::ControlId window) const {
    return windows_.Widget(window) != nullptr;
}

bool SystemWindowRequests::AttachDropTarget(model::ControlId control) {
    QWidget* widget = windows_.Widget(control);
    if (dropTarget_.Attached() || widget == nullptr) return false;
    return dropTarget_.Attach(widget);
}

void SystemWindowRequests::WithdrawDropTarget() {
    dropTarget_.Withdraw();
}

// Queued, so the window goes when the loop takes the request; a window that is gone by then is skipped.
void SystemWindowRequests::RequestDestroy(model::ControlId window) {
    QWidget* widget = windows_.Widget(window);
    if (widget == nullptr) return;
    QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
}

// The handler writes the GBK text into the box; the box then shows the exact path.
void SystemWindowRequests::OnFilesReceived(const QByteArray& text) {
    windows_.DroppedPath().Remember(text);
    if (sink_ != nullptr) sink_->OnFilesReceived(windows_.DroppedPath().Gbk());
}

}  // namespace platform::qt
