// Reading the command line. ASCII only: the fuzz build compiles this file with clang, which keeps
// literals as they are written; the Chinese texts are in command_line_text.cpp. Kept small: it is
// linked into the Windows program, whose size is budgeted.
#include "ui/command_line.h"

#include <cstdint>
#include <optional>

#include "core/datetime.h"
#include "core/time_units.h"
#include "scheduler/program_variables.h"

namespace ui {
namespace {

enum class Option : uint8_t {
    At,
    In,
    ShutDown,
    Restart,
    LogOff,
    Run,
    Message,
    Text,
    Warn,
    NoWarn,
    Minimized,
    Cancel,
    Help
};

// Every name an option has, each followed by its Option's value plus one: long names, then shutdown.exe's
// one-letter /s /r /l /t /c /a and the usual -h and -?. A one-letter name is a short one.
constexpr char kNames[] =
    "at\1in\2t\2shutdown\3s\3restart\4r\4logoff\5l\5run\6message\7text\10c\10warn\11no-warn\12"
    "minimized\13cancel\14a\14help\15h\15?\15";

bool TakesValue(Option option) {
    return option == Option::At || option == Option::In || option == Option::Run || option == Option::Text ||
           option == Option::Warn;
}

// The option an argument names. Windows: "/", "-" or "--" before any name, letters in any case;
// otherwise "-" before a one-letter name and "--" before a long one, as written. -1 when the argument
// is written as an option but names none, -2 when it is not written as an option at all.
int FindOption(std::string_view arg, bool windows) {
    const bool marked = !arg.empty() && (arg[0] == '-' || (windows && arg[0] == '/'));
    const size_t dashes = !marked ? 0 : arg.size() > 1 && arg[0] == '-' && arg[1] == '-' ? 2 : 1;
    const std::string_view name(arg.data() + dashes, arg.size() - dashes);
    if (dashes == 0 || name.empty()) return -2;
    for (const char* entry = kNames; *entry != '\0';) {
        const char* end = entry;
        while (*end >= ' ') ++end;
        const std::string_view candidate(entry, static_cast<size_t>(end - entry));
        entry = end + 1;
        if (candidate.size() != name.size()) continue;
        if (!windows && (dashes == 1) != (candidate.size() == 1)) continue;
        size_t i = 0;
        while (i < name.size()) {
            char c = name[i];
            if (windows && c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
            if (c != candidate[i]) break;
            ++i;
        }
        if (i == name.size()) return *end - 1;
    }
    return -1;
}

// Reads `text` as the numbers and separators of `shape`, where 'Y' stands for a number of exactly four
// ASCII digits, 'N' for exactly two, 'n' for one or two, '*' for one or more; any other character
// stands for itself. The numbers go to `numbers` in order, each capped at 10^9 so that none overflows.
bool ReadNumbers(std::string_view text, const char* shape, int64_t* numbers) {
    size_t pos = 0;
    for (; *shape != '\0'; ++shape) {
        const char c = *shape;
        if (c != 'Y' && c != 'N' && c != 'n' && c != '*') {
            if (pos >= text.size() || text[pos++] != c) return false;
            continue;
        }
        const size_t start = pos;
        int64_t value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
            if (value > 1000000000) value = 1000000000;
        }
        const size_t count = pos - start;
        if (count == 0 || (c == 'Y' && count != 4) || (c == 'N' && count != 2) || (c == 'n' && count > 2))
            return false;
        *numbers++ = value;
    }
    return pos == text.size();
}

// The instant a moment runs at, by the same rule the window follows at 启动: where the local clock
// shows it twice, the first of the two still to come.
std::optional<core::Instant> InstantOfMoment(const CommandRequest& r, const CommandLineRules& rules) {
    const std::optional<core::DateTime> moment =
        core::DateTimeFromFields(r.year, r.month, r.day, r.hour, r.minute, r.second);
    if (!moment) return std::nullopt;
    if (rules.zone == nullptr) return core::InstantShowing(*moment, 0);
    return core::FirstInstantShowing(*moment, *rules.zone, rules.now);
}

// "YYYY-MM-DD HH:MM:SS": a four-digit year, the other fields one or two digits; a moment still ahead
// that the local clock will show.
CommandError ReadMoment(std::string_view text, const CommandLineRules& rules, CommandRequest& r) {
    int64_t f[6] = {};
    if (!ReadNumbers(text, "Y-n-n n:n:n", f)) return CommandError::BadMoment;
    r.year = static_cast<int32_t>(f[0]);
    r.month = static_cast<int32_t>(f[1]);
    r.day = static_cast<int32_t>(f[2]);
    r.hour = static_cast<int32_t>(f[3]);
    r.minute = static_cast<int32_t>(f[4]);
    r.second = static_cast<int32_t>(f[5]);
    const std::optional<core::DateTime> moment =
        core::DateTimeFromFields(r.year, r.month, r.day, r.hour, r.minute, r.second);
    if (!moment) return CommandError::BadMoment;
    if (r.year != rules.firstYear && r.year != rules.firstYear + 1) return CommandError::MomentOutOfRange;
    return CheckMomentAhead(r, rules, kStartupLeadSeconds);
}

// A path the path box can hold: not empty, no line break (the box's text holds one only between the
// paths of a dropped list).
CommandError ReadPath(std::string_view path) {
    if (path.empty()) return CommandError::EmptyPath;
    if (path.find_first_of("\r\n") != std::string_view::npos) return CommandError::PathLineBreak;
    return CommandError::None;
}

// "H:MM:SS" (minutes and seconds below 60) or a number of seconds.
CommandError ReadCountdown(std::string_view text, CommandRequest& r) {
    using core::kSecondsPerHour;
    using core::kSecondsPerMinute;
    int64_t f[3] = {};
    int64_t total = 0;
    if (ReadNumbers(text, "*", f)) {
        total = f[0];
    } else if (ReadNumbers(text, "*:N:N", f) && f[1] < kSecondsPerMinute && f[2] < kSecondsPerMinute) {
        total = f[0] * kSecondsPerHour + f[1] * kSecondsPerMinute + f[2];  // at most 3.6e12
    } else {
        return CommandError::BadCountdown;
    }
    if (total == 0) return CommandError::CountdownTooShort;
    if (total > (kMaxCountdownHours + 1) * kSecondsPerHour - 1) return CommandError::CountdownTooLong;
    const auto seconds = static_cast<int32_t>(total);
    r.hours = seconds / kSecondsPerHour;
    r.minutes = seconds / kSecondsPerMinute % core::kMinutesPerHour;
    r.seconds = seconds % kSecondsPerMinute;
    return CommandError::None;
}

// Where the arguments read so far left the texts and the time, beside the request.
struct ReadState {
    size_t textAt = 0;    // the argument that holds --text's value
    size_t timeAt = 0;    // the --at or --in option
    bool others = false;  // an option other than --cancel
};

// Reads `option` into `result`'s request; `valueAt` is the argument just read (the option's value for an
// option that takes one).
CommandError ReadOption(Option option, std::string_view value, size_t valueAt, const CommandLineRules& rules,
                        CommandLine& result, ReadState& state) {
    CommandRequest& r = result.request;
    switch (option) {
        case Option::At:
        case Option::In:
            if (r.time != CommandTime::None) return CommandError::TwoTimes;
            r.time = option == Option::At ? CommandTime::At : CommandTime::In;
            state.timeAt = valueAt - 1;
            return option == Option::At ? ReadMoment(value, rules, r) : ReadCountdown(value, r);
        case Option::ShutDown:
        case Option::Restart:
        case Option::LogOff:
        case Option::Run:
        case Option::Message:
            if (r.task != CommandTask::None) return CommandError::TwoTasks;
            // Option and CommandTask list the tasks in the same order.
            r.task =
                static_cast<CommandTask>(static_cast<int>(option) - static_cast<int>(Option::ShutDown) + 1);
            result.pathArgument = valueAt;
            return option == Option::Run ? ReadPath(value) : CommandError::None;
        case Option::Text: {
            const bool repeated = r.hasText;
            r.hasText = true;
            state.textAt = valueAt;
            return repeated ? CommandError::Repeated : CommandError::None;
        }
        case Option::Warn:
        case Option::NoWarn: {
            if (r.warning != CommandWarning::Keep) return CommandError::Repeated;
            r.warning = option == Option::Warn ? CommandWarning::Warn : CommandWarning::NoWarn;
            if (option == Option::NoWarn) return CommandError::None;
            int64_t seconds = 0;
            const bool valid = ReadNumbers(value, "n", &seconds) && seconds >= 1 &&
                               seconds <= scheduler::kLongestWarningLead;
            r.warnSeconds = static_cast<int32_t>(seconds);
            return valid ? CommandError::None : CommandError::BadWarning;
        }
        case Option::Minimized:
            r.minimized = true;
            return CommandError::None;
        case Option::Cancel:
            r.cancel = true;
            return CommandError::None;
        case Option::Help:
            r.help = true;
            return CommandError::None;
    }
    return CommandError::None;
}

// The checks of the arguments as a whole, once each was read, and the two texts copied.
void FinishRequest(std::span<const CommandArgument> args, const ReadState& state, CommandLine& result) {
    CommandRequest& r = result.request;
    // A time starts the task the arguments name, never the one the window happens to have chosen.
    if (r.time != CommandTime::None && r.task == CommandTask::None) {
        result.error = CommandError::TimeWithoutTask;
        result.argument = state.timeAt;
        result.withValue = true;
        return;
    }
    result.argument = 0;
    result.withValue = false;
    if (r.task == CommandTask::Run) {
        r.path = args[result.pathArgument].text;
    } else {
        result.pathArgument = 0;
    }
    if (r.hasText) r.text = args[state.textAt].text;
}

}  // namespace

// Options and values are read as scalars and indexes; the two texts are copied once at the end, so
// that a refused argument list leaves nothing to undo.
CommandLine ParseCommandLine(std::span<const CommandArgument> args, const CommandLineRules& rules) {
    CommandLine result;
    CommandRequest& r = result.request;
    ReadState state;
    for (size_t i = 0; i < args.size() && !r.help; ++i) {
        result.argument = i;
        result.withValue = false;
        const int found = FindOption(args[i].text, rules.windowsSpellings);
        if (found < 0) {
            result.error = found == -1 ? CommandError::UnknownOption : CommandError::UnexpectedValue;
            return result;
        }
        const auto option = static_cast<Option>(found);
        std::string_view value;
        if (TakesValue(option)) {
            if (i + 1 >= args.size()) {
                result.error = CommandError::MissingValue;
                return result;
            }
            result.withValue = true;
            value = args[++i].text;
            // Only the path's exact form is kept beside its converted one.
            if (!args[i].exact && option != Option::Run) {
                result.error = CommandError::UnreadableValue;
                return result;
            }
        }
        state.others = state.others || option != Option::Cancel;
        result.error = ReadOption(option, value, i, rules, result, state);
        if (result.error == CommandError::None && r.cancel && state.others && !r.help) {
            result.error = CommandError::CancelWithOthers;
            result.withValue = false;
        }
        if (result.error != CommandError::None) return result;
    }
    if (!r.help) FinishRequest(args, state, result);
    return result;
}

bool NamesRunPath(const CommandLine& parsed) {
    return parsed.error == CommandError::None && !parsed.request.help &&
           parsed.request.task == CommandTask::Run;
}

void CheckRunPath(CommandLine& parsed, RunPathKind kind) {
    if (parsed.error != CommandError::None || parsed.request.task != CommandTask::Run) return;
    switch (kind) {
        case RunPathKind::File:
            return;
        case RunPathKind::Missing:
            parsed.error = CommandError::NoSuchFile;
            break;
        case RunPathKind::Folder:
            parsed.error = CommandError::PathIsFolder;
            break;
        case RunPathKind::NotExecutable:
            parsed.error = CommandError::NotExecutable;
            break;
        case RunPathKind::NotProgram:
            parsed.error = CommandError::NotProgram;
            break;
        case RunPathKind::BatchNameWithPercent:
            parsed.error = CommandError::BatchNameWithPercent;
            break;
        case RunPathKind::TooLong:
            parsed.error = CommandError::PathTooLong;
            break;
    }
    parsed.argument = parsed.pathArgument - 1;
    parsed.withValue = true;
}

CommandError CheckMomentAhead(const CommandRequest& request, const CommandLineRules& rules,
                              int32_t leadSeconds) {
    const std::optional<core::Instant> instant = InstantOfMoment(request, rules);
    if (!instant) return CommandError::MomentSkipped;
    if (rules.now == kNoClock) return CommandError::None;
    if (*instant <= rules.now) return CommandError::MomentPassed;
    if (*instant - rules.now < leadSeconds) return CommandError::MomentTooSoon;
    return CommandError::None;
}

}  // namespace ui
