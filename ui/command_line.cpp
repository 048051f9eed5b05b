// Reading the command line. ASCII only: the fuzz build compiles this file with clang, which keeps
// literals as they are written; the Chinese texts are in command_line_text.cpp.
#include "ui/command_line.h"

#include <optional>
#include <vector>

#include "core/datetime.h"

namespace ui {
namespace {

enum class Option {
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
    Help,
};

struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
};

// Long names, then the one-letter names (shutdown.exe's /s /r /l /t /c /a and the usual -h, -?).
constexpr OptionName kLongNames[] = {
    {"at", Option::At, true},
    {"in", Option::In, true},
    {"shutdown", Option::ShutDown, false},
    {"restart", Option::Restart, false},
    {"logoff", Option::LogOff, false},
    {"run", Option::Run, true},
    {"message", Option::Message, false},
    {"text", Option::Text, true},
    {"warn", Option::Warn, true},
    {"no-warn", Option::NoWarn, false},
    {"minimized", Option::Minimized, false},
    {"cancel", Option::Cancel, false},
    {"help", Option::Help, false},
};
constexpr OptionName kShortNames[] = {
    {"s", Option::ShutDown, false}, {"r", Option::Restart, false}, {"l", Option::LogOff, false},
    {"t", Option::In, true},        {"c", Option::Text, true},     {"a", Option::Cancel, false},
    {"h", Option::Help, false},     {"?", Option::Help, false},
};

bool SameName(std::string_view written, std::string_view name, bool anyCase) {
    if (written.size() != name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = written[i];
        if (anyCase && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != name[i]) return false;
    }
    return true;
}

const OptionName* Lookup(std::span<const OptionName> table, std::string_view name, bool anyCase) {
    for (const OptionName& entry : table) {
        if (SameName(name, entry.name, anyCase)) return &entry;
    }
    return nullptr;
}

// The option an argument names; null when it names none. `isOption` tells whether it is written as an
// option at all (else it is a stray value).
const OptionName* FindOption(std::string_view arg, bool windows, bool* isOption) {
    std::string_view name;
    if (arg.starts_with("--")) {
        name = arg.substr(2);
    } else if (arg.starts_with("-") || (windows && arg.starts_with("/"))) {
        name = arg.substr(1);
    }
    *isOption = !name.empty();
    if (!*isOption) return nullptr;
    if (windows) {
        if (const OptionName* entry = Lookup(kLongNames, name, true)) return entry;
        return Lookup(kShortNames, name, true);
    }
    return arg.starts_with("--") ? Lookup(kLongNames, name, false) : Lookup(kShortNames, name, false);
}

// Reads a run of ASCII digits at `pos`, 1 to `maxDigits` of them (0: any number), into a value capped
// at 10^9 so that it never overflows. Empty when there is no digit or too many.
std::optional<int64_t> Digits(std::string_view text, size_t& pos, size_t maxDigits) {
    const size_t start = pos;
    int64_t value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        if (value > 1000000000) value = 1000000000;
        ++pos;
    }
    const size_t count = pos - start;
    if (count == 0 || (maxDigits != 0 && count > maxDigits)) return std::nullopt;
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// "YYYY-MM-DD HH:MM:SS": a four-digit year, the other fields one or two digits.
CommandError ReadMoment(std::string_view text, int32_t firstYear, CommandRequest& request) {
    size_t pos = 0;
    int64_t fields[6] = {};
    constexpr char kAfter[6] = {'-', '-', ' ', ':', ':', '\0'};
    for (int i = 0; i < 6; ++i) {
        const std::optional<int64_t> value = Digits(text, pos, i == 0 ? 4 : 2);
        if (!value || (i == 0 && pos != 4)) return CommandError::BadMoment;
        fields[i] = *value;
        if (kAfter[i] != '\0' && !Expect(text, pos, kAfter[i])) return CommandError::BadMoment;
    }
    if (pos != text.size()) return CommandError::BadMoment;
    const auto field = [&](int i) { return static_cast<int32_t>(fields[i]); };
    if (!core::DateTimeFromFields(field(0), field(1), field(2), field(3), field(4), field(5)))
        return CommandError::BadMoment;
    if (field(0) != firstYear && field(0) != firstYear + 1) return CommandError::MomentOutOfRange;
    request.year = field(0);
    request.month = field(1);
    request.day = field(2);
    request.hour = field(3);
    request.minute = field(4);
    request.second = field(5);
    return CommandError::None;
}

// "H:MM:SS" (minutes and seconds two digits below 60) or a number of seconds.
CommandError ReadCountdown(std::string_view text, CommandRequest& request) {
    constexpr int64_t kMaxSeconds = kMaxCountdownHours * 3600LL + 59 * 60 + 59;
    size_t pos = 0;
    const std::optional<int64_t> first = Digits(text, pos, 0);
    if (!first) return CommandError::BadCountdown;
    int64_t total = *first;
    if (pos != text.size()) {
        if (!Expect(text, pos, ':')) return CommandError::BadCountdown;
        const size_t minutesAt = pos;
        const std::optional<int64_t> minutes = Digits(text, pos, 2);
        if (!minutes || pos - minutesAt != 2 || *minutes > 59 || !Expect(text, pos, ':'))
            return CommandError::BadCountdown;
        const size_t secondsAt = pos;
        const std::optional<int64_t> seconds = Digits(text, pos, 2);
        if (!seconds || pos - secondsAt != 2 || *seconds > 59 || pos != text.size())
            return CommandError::BadCountdown;
        total = *first * 3600 + *minutes * 60 + *seconds;  // *first <= 10^9: no overflow
    }
    if (total == 0) return CommandError::CountdownTooShort;
    if (total > kMaxSeconds) return CommandError::CountdownTooLong;
    request.hours = static_cast<int32_t>(total / 3600);
    request.minutes = static_cast<int32_t>(total / 60 % 60);
    request.seconds = static_cast<int32_t>(total % 60);
    return CommandError::None;
}

CommandError ReadWarning(std::string_view text, CommandRequest& request) {
    size_t pos = 0;
    const std::optional<int64_t> value = Digits(text, pos, 2);
    if (!value || pos != text.size() || *value < 1 || *value > 60) return CommandError::BadWarning;
    request.warnSeconds = static_cast<int32_t>(*value);
    return CommandError::None;
}

CommandTask TaskOf(Option option) {
    switch (option) {
        case Option::ShutDown:
            return CommandTask::ShutDown;
        case Option::Restart:
            return CommandTask::Restart;
        case Option::LogOff:
            return CommandTask::LogOff;
        case Option::Run:
            return CommandTask::Run;
        case Option::Message:
            return CommandTask::Message;
        default:
            return CommandTask::None;
    }
}

}  // namespace

CommandLine ParseCommandLine(std::span<const CommandArgument> args, const CommandLineRules& rules) {
    CommandLine result;
    CommandRequest& request = result.request;
    const auto fail = [&](CommandError error, size_t index, bool withValue) {
        CommandLine failed;
        failed.error = error;
        failed.argument = index;
        failed.withValue = withValue;
        return failed;
    };
    size_t cancelAt = args.size();
    size_t firstOther = args.size();
    for (size_t i = 0; i < args.size(); ++i) {
        bool isOption = false;
        const OptionName* entry = FindOption(args[i].text, rules.windowsSpellings, &isOption);
        if (entry == nullptr)
            return fail(isOption ? CommandError::UnknownOption : CommandError::UnexpectedValue, i, false);
        if (entry->option == Option::Help) {
            CommandLine help;
            help.request.help = true;
            return help;
        }
        if (entry->option == Option::Cancel) {
            if (cancelAt == args.size()) cancelAt = i;
        } else if (firstOther == args.size()) {
            firstOther = i;
        }
        std::string_view value;
        if (entry->takesValue) {
            if (i + 1 >= args.size()) return fail(CommandError::MissingValue, i, false);
            const bool keptExact = entry->option == Option::Run;
            if (!args[i + 1].exact && !keptExact) return fail(CommandError::UnreadableValue, i, true);
            value = args[++i].text;
        }
        const size_t at = entry->takesValue ? i - 1 : i;
        CommandError error = CommandError::None;
        switch (entry->option) {
            case Option::At:
            case Option::In:
                if (request.time != CommandTime::None) return fail(CommandError::TwoTimes, at, true);
                if (entry->option == Option::At) {
                    error = ReadMoment(value, rules.firstYear, request);
                    request.time = CommandTime::At;
                } else {
                    error = ReadCountdown(value, request);
                    request.time = CommandTime::In;
                }
                break;
            case Option::ShutDown:
            case Option::Restart:
            case Option::LogOff:
            case Option::Run:
            case Option::Message:
                if (request.task != CommandTask::None)
                    return fail(CommandError::TwoTasks, at, entry->takesValue);
                request.task = TaskOf(entry->option);
                if (entry->option == Option::Run) request.path = core::Text(value);
                break;
            case Option::Text:
                if (request.hasText) return fail(CommandError::Repeated, at, true);
                request.hasText = true;
                request.text = core::Text(value);
                break;
            case Option::Warn:
            case Option::NoWarn:
                if (request.warning != CommandWarning::Keep)
                    return fail(CommandError::Repeated, at, entry->takesValue);
                if (entry->option == Option::Warn) {
                    error = ReadWarning(value, request);
                    request.warning = CommandWarning::Warn;
                } else {
                    request.warning = CommandWarning::NoWarn;
                }
                break;
            case Option::Minimized:
                request.minimized = true;
                break;
            case Option::Cancel:
                request.cancel = true;
                break;
            case Option::Help:
                break;
        }
        if (error != CommandError::None) return fail(error, at, true);
    }
    if (request.cancel && firstOther != args.size())
        return fail(CommandError::CancelWithOthers, cancelAt < firstOther ? firstOther : cancelAt, false);
    return result;
}

CommandLine ParseCommandLine(int argc, const char* const* argv, const CommandLineRules& rules) {
    std::vector<CommandArgument> args;
    for (int i = 1; i < argc; ++i) args.push_back({argv[i], true});
    return ParseCommandLine(args, rules);
}

}  // namespace ui
