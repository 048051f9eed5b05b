// Session requests (shut down, restart, log off): the privilege, the flags and ExitWindowsEx.
#include "platform/win32/session_action.h"

#include "platform/win32/scoped_win.h"
#include "platform/win32/system_error.h"

namespace platform::win32 {

namespace {

std::optional<UINT> ActionFlags(model::SessionAction action, bool isNtPlatform) {
    switch (action) {
        case model::SessionAction::ShutDown:
            return isNtPlatform ? EWX_POWEROFF : EWX_SHUTDOWN;
        case model::SessionAction::Restart:
            return EWX_REBOOT;
        case model::SessionAction::LogOff:
            return EWX_LOGOFF;
    }
    return std::nullopt;  // a value outside the enumeration
}

}  // namespace

std::optional<UINT> SessionFlags(model::SessionAction action, bool force, bool isNtPlatform) {
    const std::optional<UINT> flags = ActionFlags(action, isNtPlatform);
    if (!flags) return std::nullopt;
    return force ? *flags | EWX_FORCE : *flags;
}

bool IsNtPlatform() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (!GetVersionExW(&version)) return false;
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

model::RequestResult EnableShutdownPrivilege() {
    // The 9x family has no security model: nothing to enable.
    if (!IsNtPlatform()) return {};
    HANDLE rawToken = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &rawToken))
        return LastErrorFailure();
    const ScopedHandle token(rawToken);
    TOKEN_PRIVILEGES privileges{};
    if (!LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid))
        return LastErrorFailure();
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // AdjustTokenPrivileges succeeds even when it could not assign the privilege; only the last error
    // (ERROR_NOT_ALL_ASSIGNED) tells.
    SetLastError(ERROR_SUCCESS);
    AdjustTokenPrivileges(token.Get(), FALSE, &privileges, 0, nullptr, nullptr);
    const DWORD error = GetLastError();
    if (error != ERROR_SUCCESS) return {false, error};
    return {};
}

namespace {
model::RequestResult ExitWindowsWithReason(UINT flags, DWORD reason) {
    if (!ExitWindowsEx(flags, reason)) return LastErrorFailure();
    return {};
}
}  // namespace

const SessionSystem& Win32SessionSystem() {
    static const SessionSystem system{IsNtPlatform, EnableShutdownPrivilege, ExitWindowsWithReason};
    return system;
}

model::RequestResult RequestSessionAction(model::SessionAction action, bool force,
                                          const SessionSystem& system) {
    if (!ActionFlags(action, false)) return {false, ERROR_INVALID_PARAMETER};
    // Ending one's own session needs no privilege: a user without the shut-down privilege (a lab or a
    // server account) can still log off.
    if (action != model::SessionAction::LogOff) {
        const model::RequestResult privilege = system.enableShutdownPrivilege();
        if (!privilege.succeeded) return privilege;
    }
    // Only a shut-down depends on the platform family.
    const bool isNt = action == model::SessionAction::ShutDown && system.isNtPlatform();
    const std::optional<UINT> flags = SessionFlags(action, force, isNt);
    if (!flags) return {false, ERROR_INVALID_PARAMETER};
    return system.exitWindows(*flags, kSessionReason);
}

}  // namespace platform::win32
