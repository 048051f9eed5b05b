// Any argument list into the command-line parser. The input's first byte chooses the spellings and
// whether the arguments count as exact; the rest is split into arguments at every zero byte.
#include <optional>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "core/instant.h"
#include "fuzz_support.h"
#include "ui/command_line.h"

namespace {

constexpr int32_t kFirstYear = 2026;

// A clock at noon on 2026-03-29 (10:00:00 UTC) that skips 02:00 to 02:59:59 that day and shows the
// same hour twice on 2026-10-25, as Central Europe's summer time does.
struct TheClock final : core::LocalZone {
    int32_t UtcOffsetAt(core::Instant instant) const override {
        return instant >= 1774746000 && instant < 1792890000 ? 7200 : 3600;
    }
};
constexpr TheClock kTheClock;
constexpr core::Instant kNow = 1774778400;

std::string Number(int32_t value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    return text;
}

// The request written back as long options (the spelling both systems accept).
std::vector<std::string> Spell(const ui::CommandRequest& r) {
    std::vector<std::string> args;
    if (r.cancel) args.push_back("--cancel");
    if (r.minimized) args.push_back("--minimized");
    if (r.time == ui::CommandTime::At) {
        args.push_back("--at");
        args.push_back(Number(r.year, 4) + "-" + Number(r.month, 2) + "-" + Number(r.day, 2) + " " +
                       Number(r.hour, 2) + ":" + Number(r.minute, 2) + ":" + Number(r.second, 2));
    }
    if (r.time == ui::CommandTime::In) {
        args.push_back("--in");
        args.push_back(Number(r.hours, 1) + ":" + Number(r.minutes, 2) + ":" + Number(r.seconds, 2));
    }
    switch (r.task) {
        case ui::CommandTask::None:
            break;
        case ui::CommandTask::ShutDown:
            args.push_back("--shutdown");
            break;
        case ui::CommandTask::Restart:
            args.push_back("--restart");
            break;
        case ui::CommandTask::LogOff:
            args.push_back("--logoff");
            break;
        case ui::CommandTask::Run:
            args.push_back("--run");
            args.push_back(r.path);
            break;
        case ui::CommandTask::Message:
            args.push_back("--message");
            break;
    }
    if (r.hasText) {
        args.push_back("--text");
        args.push_back(r.text);
    }
    if (r.warning == ui::CommandWarning::Warn) {
        args.push_back("--warn");
        args.push_back(std::to_string(r.warnSeconds));
    }
    if (r.warning == ui::CommandWarning::NoWarn) args.push_back("--no-warn");
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The input's first byte also says whether the clock is consulted.
    const bool clock = (data[0] & 4) != 0;
    const ui::CommandLineRules rules{.windowsSpellings = (data[0] & 1) != 0,
                                     .firstYear = kFirstYear,
                                     .now = clock ? kNow : ui::kNoClock,
                                     .zone = clock ? &kTheClock : nullptr};
    const bool exact = (data[0] & 2) == 0;
    std::vector<std::string> texts(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            texts.emplace_back();
        } else {
            texts.back().push_back(static_cast<char>(data[i]));
        }
    }
    std::vector<ui::CommandArgument> args;
    for (const std::string& text : texts) args.push_back({text, exact});

    const ui::CommandLine parsed = ui::ParseCommandLine(args, rules);
    if (parsed.error != ui::CommandError::None) {
        FUZZ_CHECK(parsed.argument < args.size());
        FUZZ_CHECK(!parsed.withValue || parsed.argument + 1 < args.size());
        return 0;
    }
    const ui::CommandRequest& r = parsed.request;
    if (r.help) return 0;
    if (r.cancel) {
        ui::CommandRequest cancelOnly;
        cancelOnly.cancel = true;
        FUZZ_CHECK(r == cancelOnly);
    }
    // A time always comes with a task of its own; a path is one the path box can hold.
    if (r.time != ui::CommandTime::None) FUZZ_CHECK(r.task != ui::CommandTask::None);
    if (r.task == ui::CommandTask::Run) {
        FUZZ_CHECK(!r.path.empty() && r.path.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(parsed.pathArgument >= 1 && parsed.pathArgument < args.size());
    }
    if (r.time == ui::CommandTime::At) {
        FUZZ_CHECK(r.year == kFirstYear || r.year == kFirstYear + 1);
        const std::optional<core::DateTime> moment =
            core::DateTimeFromFields(r.year, r.month, r.day, r.hour, r.minute, r.second);
        FUZZ_CHECK(moment.has_value());
        if (clock) {
            const std::optional<core::Instant> instant = core::FirstInstantShowing(*moment, kTheClock, kNow);
            FUZZ_CHECK(instant.has_value());
            FUZZ_CHECK(*instant - kNow >= ui::kStartupLeadSeconds);
        }
    }
    if (r.time == ui::CommandTime::In) {
        FUZZ_CHECK(r.hours >= 0 && r.hours <= ui::kMaxCountdownHours);
        FUZZ_CHECK(r.minutes >= 0 && r.minutes < 60 && r.seconds >= 0 && r.seconds < 60);
        FUZZ_CHECK(r.hours + r.minutes + r.seconds > 0);
    }
    if (r.warning == ui::CommandWarning::Warn) FUZZ_CHECK(r.warnSeconds >= 1 && r.warnSeconds <= 60);
    if (!exact) FUZZ_CHECK(!r.hasText);

    // Written back in the long spellings, the request reads as itself on either system.
    const std::vector<std::string> spelled = Spell(r);
    std::vector<ui::CommandArgument> again;
    for (const std::string& text : spelled) again.push_back({text, true});
    for (const bool windows : {false, true}) {
        ui::CommandLineRules spelledRules = rules;
        spelledRules.windowsSpellings = windows;
        const ui::CommandLine reparsed = ui::ParseCommandLine(again, spelledRules);
        FUZZ_CHECK(reparsed.error == ui::CommandError::None);
        FUZZ_CHECK(reparsed.request == r);
    }
    return 0;
}
