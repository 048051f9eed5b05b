// model::Services over Win32: each service handed to the file that does it.
#include "platform/win32/win32_services.h"

#include "platform/win32/event_loop.h"
#include "platform/win32/keep_awake.h"
#include "platform/win32/launch.h"
#include "platform/win32/message_box.h"
#include "platform/win32/session_action.h"
#include "platform/win32/system_error.h"
#include "platform/win32/text_win32.h"

namespace platform {

core::DateTime Win32Services::CurrentTime() {
    return core::CurrentTime();
}

void Win32Services::WaitProcessingEvents(int32_t milliseconds) {
    platform::WaitProcessingEvents(milliseconds);
}

model::RequestResult Win32Services::RequestSessionAction(model::SessionAction action, bool force) {
    return platform::RequestSessionAction(action, force);
}

model::RequestResult Win32Services::LaunchProgram(std::string_view commandLine) {
    return platform::LaunchProgram(droppedPath_.ToWide(commandLine));
}

void Win32Services::ShowMessageBox(std::string_view message, std::string_view caption) {
    platform::ShowMessageBox(message, caption);
}

void Win32Services::PlayBeep() {
    MessageBeep(MB_OK);
}

// Handlers run on the thread of the windows: the request never outlives the program's main thread.
void Win32Services::RequestKeepAwake() {
    PreventIdleSleep();
}

void Win32Services::ReleaseKeepAwake() {
    AllowIdleSleep();
}

core::Text Win32Services::SystemErrorText(uint32_t errorCode) {
    return WideToGbk(SystemMessage(errorCode));
}

}  // namespace platform
