// model::Services over Win32: each service handed to the file that does it.
#include "platform/win32/system_services.h"

#include "core/clock.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/keep_awake.h"
#include "platform/win32/launch.h"
#include "platform/win32/message_box.h"
#include "platform/win32/native_text.h"
#include "platform/win32/session_action.h"
#include "platform/win32/system_error.h"

namespace platform::win32 {

core::DateTime SystemServices::CurrentTime() {
    return core::CurrentTime();
}

core::Instant SystemServices::CurrentInstant() {
    return core::ReadSystemInstant();
}

int32_t SystemServices::UtcOffsetAt(core::Instant instant) const {
    return core::SystemUtcOffsetAt(instant);
}

void SystemServices::WaitProcessingEvents(int32_t milliseconds) {
    platform::win32::WaitProcessingEvents(milliseconds);
}

model::RequestResult SystemServices::RequestSessionAction(model::SessionAction action, bool force) {
    return platform::win32::RequestSessionAction(action, force);
}

model::RequestResult SystemServices::LaunchProgram(std::string_view commandLine) {
    return platform::win32::LaunchProgram(droppedPath_.ToWide(commandLine));
}

void SystemServices::ShowMessageBox(std::string_view message, std::string_view caption) {
    platform::win32::ShowMessageBox(message, caption);
}

void SystemServices::PlayBeep() {
    MessageBeep(MB_OK);
}

// Handlers run on the thread of the windows: the request never outlives the program's main thread.
void SystemServices::RequestKeepAwake() {
    PreventIdleSleep();
}

void SystemServices::ReleaseKeepAwake() {
    AllowIdleSleep();
}

core::Text SystemServices::SystemErrorText(uint32_t errorCode) {
    return WideToGbk(SystemMessage(errorCode));
}

}  // namespace platform::win32
