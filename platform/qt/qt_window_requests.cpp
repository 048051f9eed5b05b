#include "platform/qt/qt_window_requests.h"

#include <QMetaObject>

namespace platform_qt {

QtWindowRequests::QtWindowRequests(WindowRuntime& runtime)
    : runtime_(runtime), dropTarget_([this](const QByteArray& text) { OnFilesReceived(text); }) {}

void QtWindowRequests::LoadWindow(const model::WindowDescription& description) {
    runtime_.Load(description);
}

bool QtWindowRequests::WindowExists(model::ControlId window) const {
    return runtime_.Widget(window) != nullptr;
}

bool QtWindowRequests::AttachDropTarget(model::ControlId control) {
    QWidget* widget = runtime_.Widget(control);
    if (dropTarget_.Attached() || widget == nullptr) return false;
    return dropTarget_.Attach(widget);
}

void QtWindowRequests::WithdrawDropTarget() {
    dropTarget_.Withdraw();
}

// Queued, so the window goes when the loop takes the request; a window that is gone by then is skipped.
void QtWindowRequests::RequestDestroy(model::ControlId window) {
    QWidget* widget = runtime_.Widget(window);
    if (widget == nullptr) return;
    QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
}

// The handler writes the GBK text into the box; the box then shows the exact path.
void QtWindowRequests::OnFilesReceived(const QByteArray& text) {
    runtime_.ExactTexts().Remember(text);
    if (sink_ != nullptr) sink_->OnFilesReceived(runtime_.ExactTexts().Gbk());
}

}  // namespace platform_qt
