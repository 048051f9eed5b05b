#pragma once

#include <utility>

#include "model/services.h"
#include "platform/qt/dropped_path_memory.h"
#include "platform/qt/keep_awake.h"
#include "platform/qt/logind.h"

namespace platform::qt {

// What the handlers ask of the system, on Linux: the wall clock, the wait on a nested event loop,
// logind for the session requests, logind's and the desktop session's idle inhibitors (KeepAwake),
// posix_spawn, Qt's message box and the X bell.
class SystemServices final : public model::Services {
  public:
    // The desktop session's inhibitor is asked for on the session bus.
    SystemServices(Logind& logind, const DroppedPathMemory& droppedPath)
        : SystemServices(logind, droppedPath, QDBusConnection::sessionBus()) {}
    // ... or on `sessionBus`.
    SystemServices(Logind& logind, const DroppedPathMemory& droppedPath, QDBusConnection sessionBus)
        : logind_(logind), droppedPath_(droppedPath), keepAwake_(logind.Bus(), std::move(sessionBus)) {}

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
    Logind& logind_;
    const DroppedPathMemory& droppedPath_;
    KeepAwake keepAwake_;
};

}  // namespace platform::qt
