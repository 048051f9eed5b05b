#include "model/stop_answer.h"

#include <array>
#include <utility>

namespace model {

namespace {

constexpr std::array<std::pair<StopAnswer, std::string_view>, 4> kWords = {{
    {StopAnswer::Stopped, "stopped"},
    {StopAnswer::NothingPending, "nothing-pending"},
    {StopAnswer::Executing, "executing"},
    {StopAnswer::Busy, "busy"},
}};

}  // namespace

std::string_view StopAnswerWord(StopAnswer answer) {
    for (const auto& [value, word] : kWords) {
        if (value == answer) return word;
    }
    return {};
}

std::optional<StopAnswer> StopAnswerFromWord(std::string_view word) {
    for (const auto& [value, known] : kWords) {
        if (known == word) return value;
    }
    return std::nullopt;
}

std::optional<StopAnswer> StopAnswerFromNumber(int64_t number) {
    for (const auto& entry : kWords) {
        if (static_cast<int64_t>(entry.first) == number) return entry.first;
    }
    return std::nullopt;
}

}  // namespace model
