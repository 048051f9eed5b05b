#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace model {

// A running instance's answer to another process that asks it to stop its schedule (--cancel). The
// values travel between processes (a window message's result on Windows, a word on the session bus):
// they never change.
enum class StopAnswer : int32_t {
    Stopped = 1,         // a schedule was pending and 中止 ended it
    NothingPending = 2,  // no schedule was pending
    Executing = 3,       // the target second's task is being carried out: it goes on, nothing stopped
    Busy = 4,            // a schedule is pending but 中止 is out of a user's reach (a modal window)
};

// The answer's word on the session bus ("stopped", "nothing-pending", "executing", "busy") and back;
// no value for a word that is none of them.
std::string_view StopAnswerWord(StopAnswer answer);
std::optional<StopAnswer> StopAnswerFromWord(std::string_view word);
// No value for a number that is no answer (a window that does not know the request answers 0).
std::optional<StopAnswer> StopAnswerFromNumber(int64_t number);

// How long --cancel waits for each running instance's answer, in ms: an instance that has not answered
// by then counts as unreachable.
constexpr int32_t kStopAnswerTimeoutMs = 5000;

}  // namespace model
