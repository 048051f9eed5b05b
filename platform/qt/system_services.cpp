// What the handlers ask of the system, on Linux: waits, session requests, launch, message box, beep,
// keep-awake and error texts.
#include "platform/qt/system_services.h"

#include <QApplication>

#include "core/clock.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/launch.h"
#include "platform/qt/message_box.h"
#include "platform/qt/system_error.h"

namespace platform::qt {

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
    platform::qt::WaitProcessingEvents(milliseconds);
}

model::RequestResult SystemServices::RequestSessionAction(model::SessionAction action, bool force) {
    return logind_.RequestSessionAction(action, force);
}

// The path box shows a dropped path exactly; its GBK form comes back here as those same bytes.
model::RequestResult SystemServices::LaunchProgram(std::string_view commandLine) {
    return platform::qt::LaunchProgram(droppedPath_.ToLocalBytes(commandLine));
}

void SystemServices::ShowMessageBox(std::string_view message, std::string_view caption) {
    platform::qt::ShowMessageBox(message, caption);
}

// The X bell (XBell through the xcb platform); it does not wait for the sound.
void SystemServices::PlayBeep() {
    QApplication::beep();
}

void SystemServices::RequestKeepAwake() {
    keepAwake_.PreventIdleSleep();
}

void SystemServices::ReleaseKeepAwake() {
    keepAwake_.AllowIdleSleep();
}

core::Text SystemServices::SystemErrorText(uint32_t errorCode) {
    return platform::qt::SystemErrorText(errorCode);
}

}  // namespace platform::qt
