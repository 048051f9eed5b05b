#pragma once

#include <cstdint>
#include <string_view>

#include "core/datetime.h"
#include "core/instant.h"
#include "core/text.h"

namespace model {

// What a session request asks for.
enum class SessionAction : int32_t { ShutDown = 1, Restart = 2, LogOff = 3 };

// What became of a request to the operating system.
struct RequestResult {
    bool succeeded = true;
    uint32_t errorCode = 0;  // when it failed: the system's error code, read at the step that failed
};

// What the handlers ask of the operating system. Implemented over Win32 by the platform and
// over a virtual clock by the tests.
class Services : public core::LocalZone {
  public:
    virtual ~Services() = default;

    // The local wall clock to the whole second (core::CurrentTime in the real program).
    virtual core::DateTime CurrentTime() = 0;
    // The clock as an instant, to the whole second: what a schedule counts in.
    virtual core::Instant CurrentInstant() = 0;
    // The local clock's offset east of UTC, in seconds, at `instant` (daylight saving included): what
    // turns an instant into the local time shown and a moment picked in the lists into an instant.
    int32_t UtcOffsetAt(core::Instant instant) const override = 0;

    // Dispatches every event that arrives until more than `milliseconds` have passed; <= 0 returns at once.
    virtual void WaitProcessingEvents(int32_t milliseconds) = 0;

    // A forced (or not) shut-down, restart or log-off; a value outside the enumeration requests nothing
    // and fails. Succeeds when the operating system accepted the request.
    virtual RequestResult RequestSessionAction(SessionAction action, bool force) = 0;

    // Starts the program a command line names; succeeds when it was started.
    virtual RequestResult LaunchProgram(std::string_view commandLine) = 0;

    // A task-modal box with an OK button; returns when the user closes it. Events go on meanwhile.
    virtual void ShowMessageBox(std::string_view message, std::string_view caption) = 0;

    // The system's default beep, asynchronous.
    virtual void PlayBeep() = 0;

    // Keeps the computer from sleeping on idle until ReleaseKeepAwake. The display may still turn off,
    // and a sleep the user asks for (the lid, the start menu) still happens.
    virtual void RequestKeepAwake() = 0;
    // Withdraws the request: the computer may sleep on idle again.
    virtual void ReleaseKeepAwake() = 0;

    // The system's own description of an error code, in the user's language, without a trailing line
    // break; empty when the system has none.
    virtual core::Text SystemErrorText(uint32_t errorCode) = 0;
};

}  // namespace model
