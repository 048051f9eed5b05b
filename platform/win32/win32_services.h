#pragma once

#include <windows.h>

#include "model/services.h"
#include "platform/win32/wide_text_memory.h"

namespace platform {

// The services over Win32: local clock, waits through the real event loop, session requests,
// program launch, message box, beep, the request to keep the computer awake and the system's error texts.
class Win32Services : public model::Services {
  public:
    // `wideTexts` restores a dropped path's characters outside code page 936 in the command line.
    explicit Win32Services(const WideTextMemory& wideTexts) : wideTexts_(wideTexts) {}

    core::DateTime CurrentTime() override;
    void WaitProcessingEvents(int32_t milliseconds) override;
    model::RequestResult RequestSessionAction(int32_t action, bool force) override;
    model::RequestResult LaunchProgram(std::string_view commandLine) override;
    void ShowMessageBox(std::string_view message, std::string_view caption) override;
    void PlayBeep() override;
    void RequestKeepAwake() override;
    void ReleaseKeepAwake() override;
    core::Text SystemErrorText(uint32_t errorCode) override;

  private:
    const WideTextMemory& wideTexts_;
};

}  // namespace platform
