#pragma once

#include <cstdint>
#include <string_view>

#include "model/control_id.h"

namespace model {

// How a real window shows which control it is, so that tools and tests outside the program can
// find controls the way a user-level automation tool does: the control's window id is
// kControlIdBase plus its ControlId value.
constexpr int32_t kControlIdBase = 1000;
constexpr int32_t WindowIdOf(ControlId id) {
    return kControlIdBase + static_cast<int32_t>(id);
}

// The names of the two top-level windows' kinds (ASCII), by which tools and tests outside the program
// find them: the Windows edition's window class names, the Qt edition's object names.
constexpr std::string_view kMainWindowClass = "HezhouTimer.Main";
constexpr std::string_view kWarningWindowClass = "HezhouTimer.Warning";

}  // namespace model
