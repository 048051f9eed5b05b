#pragma once

#include "model/event_sink.h"
#include "model/window_requests.h"
#include "platform/qt/file_drop_target.h"
#include "platform/qt/program_windows.h"

namespace platform::qt {

// The window-level requests of the handlers over ProgramWindows: loading a window, the file
// drop target of the path box, and queued destruction.
class SystemWindowRequests final : public model::WindowRequests {
  public:
    explicit SystemWindowRequests(ProgramWindows& windows);

    // Receives the dropped files; may be null.
    void SetSink(model::EventSink* sink) { sink_ = sink; }

    // The look of the standard controls is the toolkit's own throughout: nothing changes.
    void EnableCustomControlLook() override {}
    void LoadWindow(const model::WindowDescription& description) override;
    bool WindowExists(model::ControlId window) const override;
    bool AttachDropTarget(model::ControlId control) override;
    void WithdrawDropTarget() override;
    void RequestDestroy(model::ControlId window) override;

    // The widget the drop target is attached to; null while it is withdrawn.
    QWidget* DropTargetWidget() const { return dropTarget_.Widget(); }

  private:
    void OnFilesReceived(const QByteArray& text);

    ProgramWindows& windows_;
    model::EventSink* sink_ = nullptr;
    FileDropTarget dropTarget_;
};

}  // namespace platform::qt
