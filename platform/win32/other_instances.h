#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "model/stop_answer.h"

namespace platform::win32 {

// One instance's reply to a stop request: its answer, or the error that kept it from giving one; or a
// window of the program's class whose process is not this program.
struct InstanceReply {
    DWORD pid = 0;
    std::optional<model::StopAnswer> answer;
    DWORD error = ERROR_SUCCESS;  // without an answer: why (ERROR_ACCESS_DENIED, ERROR_TIMEOUT...)
    bool notThisProgram = false;  // not counted: its file is another program's
};

// Asks every other running instance of the program on this desktop to stop its schedule, one at a time
// and 5 s at most for all of them together: the top-level windows of the program's main window class
// whose process runs this program, whatever its file is called (a renamed copy, "HezhouTimer (1).exe"),
// known by the version resource of its file (product name and version: this program's own, byte for
// byte). Each answers StopRequestMessage() with a StopAnswer. An instance that cannot be opened or asked
// (another user's, an elevated one behind the message filter, one that gives no answer in time or none
// it knows) replies with the error instead; a window of the class in another program is not asked.
std::vector<InstanceReply> StopOtherInstances();

}  // namespace platform::win32
