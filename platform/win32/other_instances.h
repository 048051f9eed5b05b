#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "model/stop_answer.h"

namespace platform::win32 {

// One instance's reply to a stop request: its answer, or the error that kept it from giving one.
struct InstanceReply {
    DWORD pid = 0;
    std::optional<model::StopAnswer> answer;
    DWORD error = ERROR_SUCCESS;  // without an answer: why (ERROR_ACCESS_DENIED, ERROR_TIMEOUT...)
};

// Asks every other running instance of the program on this desktop to stop its schedule, one at a time
// (5 s at most for one that hangs): the top-level windows of the program's main window class whose
// process runs a file of this program's name. Each answers kStopRequestMessage with a StopAnswer. An
// instance that cannot be opened or asked (another user's, an elevated one behind the message filter,
// one that gives no answer in time or none it knows) replies with the error instead.
std::vector<InstanceReply> StopOtherInstances();

}  // namespace platform::win32
