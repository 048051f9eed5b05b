#pragma once

#include <windows.h>

#include "model/event_sink.h"
#include "model/window_requests.h"
#include "platform/win32/activation_context.h"
#include "platform/win32/file_drop_target.h"
#include "platform/win32/program_windows.h"

namespace platform::win32 {

// The window-level requests of the handlers (model::WindowRequests) over ProgramWindows.
class SystemWindowRequests final : public model::WindowRequests {
  public:
    explicit SystemWindowRequests(ProgramWindows& windows);

    // Receives the dropped files; may be null.
    void SetSink(model::EventSink* sink) { sink_ = sink; }

    void EnableCustomControlLook() override;
    void LoadWindow(const model::WindowDescription& description) override;
    bool WindowExists(model::ControlId window) const override;
    bool AttachDropTarget(model::ControlId control) override;
    void WithdrawDropTarget() override;
    void RequestDestroy(model::ControlId window) override;

  private:
    void OnFilesReceived(const std::wstring& text);

    ProgramWindows& windows_;
    model::EventSink* sink_ = nullptr;
    ActivationContext look_;
    FileDropTarget dropTarget_;
};

}  // namespace platform::win32
