#include "platform/qt/qt_services.h"

#include <QApplication>

#include "platform/qt/event_loop.h"
#include "platform/qt/launch.h"
#include "platform/qt/message_box.h"
#include "platform/qt/system_error.h"

namespace platform_qt {

core::DateTime QtServices::CurrentTime() {
    return core::CurrentTime();
}

void QtServices::WaitProcessingEvents(int32_t milliseconds) {
    platform_qt::WaitProcessingEvents(milliseconds);
}

model::RequestResult QtServices::RequestSessionAction(model::SessionAction action, bool force) {
    return logind_.RequestSessionAction(action, force);
}

// The path box shows a dropped path exactly; its GBK form comes back here as those same bytes.
model::RequestResult QtServices::LaunchProgram(std::string_view commandLine) {
    return platform_qt::LaunchProgram(exactTexts_.ToLocalBytes(commandLine));
}

void QtServices::ShowMessageBox(std::string_view message, std::string_view caption) {
    platform_qt::ShowMessageBox(message, caption);
}

// The X bell (XBell through the xcb platform); it does not wait for the sound.
void QtServices::PlayBeep() {
    QApplication::beep();
}

void QtServices::RequestKeepAwake() {
    logind_.HoldIdleInhibitor();
    sessionInhibitor_.Hold();
}

void QtServices::ReleaseKeepAwake() {
    logind_.ReleaseIdleInhibitor();
    sessionInhibitor_.Release();
}

core::Text QtServices::SystemErrorText(uint32_t errorCode) {
    return platform_qt::SystemErrorText(errorCode);
}

}  // namespace platform_qt
