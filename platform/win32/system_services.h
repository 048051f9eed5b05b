#pragma once

#include <windows.h>

#include "model/services.h"
#include "platform/win32/dropped_path_memory.h"

namespace platform::win32 {

// The services over Win32: local clock, waits through the real event loop, session requests,
// program launch, message box, beep, the request to keep the computer awake and the system's error texts.
class SystemServices : public model::Services {
  public:
    // `droppedPath` restores a dropped path's characters outside code page 936 in the command line.
    explicit SystemServices(const DroppedPathMemory& droppedPath) : droppedPath_(droppedPath) {}

    core::DateTime CurrentTime() override;
    core::Instant CurrentInstant() override;
    int32_t UtcOffsetAt(core::Instant instant) const override;
    void WaitProcessingEvents(int32_t milliseconds) override;
    model::RequestResult RequestSessionAction(model::SessionAction action, bool force) override;
    model::RequestResult LaunchProgram(std::string_view commandLine) override;
    void ShowMessageBox(std::string_view message, std::string_view caption) override;
    void PlayBeep() override;
    void RequestKeepAwake() override;
    void ReleaseKeepAwake() override;
    core::Text SystemErrorText(uint32_t errorCode) override;

  private:
    const DroppedPathMemory& droppedPath_;
};

}  // namespace platform::win32
