#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "model/services.h"

namespace platform::win32 {

// The reason every session request gives: planned, other. Windows records a planned shut-down, and a
// server asks no administrator for a reason at the next log-on.
constexpr DWORD kSessionReason =
    SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED;

// The ExitWindowsEx flags for a session action, with EWX_FORCE added when `force`; shut-down powers
// off on the NT family and only halts elsewhere. No value for a value outside the enumeration: it
// requests nothing.
std::optional<UINT> SessionFlags(model::SessionAction action, bool force, bool isNtPlatform);

// Whether GetVersionEx reports VER_PLATFORM_WIN32_NT.
bool IsNtPlatform();

// Enables SeShutdownPrivilege in the process's own token. Succeeds on a platform without privileges;
// fails with the error of the step that failed: opening the token, looking the privilege up, or the
// adjustment (ERROR_NOT_ALL_ASSIGNED for a user who does not hold the privilege).
model::RequestResult EnableShutdownPrivilege();

// The operating-system steps of a session request, replaceable so that the order, the arguments and
// the refusals can be checked without ending a session.
struct SessionSystem {
    bool (*isNtPlatform)();
    model::RequestResult (*enableShutdownPrivilege)();
    model::RequestResult (*exitWindows)(UINT flags, DWORD reason);  // ExitWindowsEx
};
const SessionSystem& Win32SessionSystem();

// Asks for a shut-down, restart or log-off with the planned reason. A shut-down or restart enables the
// shut-down privilege first; a log-off leaves the token alone, since it needs no privilege. Fails with
// ERROR_INVALID_PARAMETER for a value outside the enumeration (nothing touched), with the privilege's
// error when a shut-down or restart cannot enable it (nothing requested), and with ExitWindowsEx's
// error when it refuses.
model::RequestResult RequestSessionAction(model::SessionAction action, bool force,
                                          const SessionSystem& system = Win32SessionSystem());

}  // namespace platform::win32
