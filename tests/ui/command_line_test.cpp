/*
 * Table-driven tests of the command-line reader and its helpers. Every argument is wrapped as a
 * CommandArgument and parsed under a CommandLineRules that picks Windows or Linux spelling, the
 * first allowed year, and optionally the current instant and a zone. Accepted cases compare the
 * whole CommandRequest. Refused cases check the error, the index of the argument blamed and
 * whether its value was blamed too. Further tests cover the moment check, arguments whose text was
 * not kept, run-path kinds, the argv form, the error text and the usage text.
 */
#include "ui/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using E = CommandError;

// The two rule sets differ in option spelling and program name. Both start at 2026, and from the
// cases below, 2026 and 2027 are accepted while 2025 and 2028 are out of range.
constexpr CommandLineRules kWindows{
    .windowsSpellings = true, .firstYear = 2026, .programName = "HezhouTimer"};
constexpr CommandLineRules kLinux{
    .windowsSpellings = false, .firstYear = 2026, .programName = "hezhou-timer"};

CommandLine Parse(const std::vector<std::string>& args, const CommandLineRules& rules) {
    std::vector<CommandArgument> views;
    // Marks every argument as kept intact by conversion. The lossy test below builds a false one
    // by hand.
    for (const std::string& arg : args) views.push_back({arg, true});
    return ParseCommandLine(views, rules);
}

// A countdown request with no task set. Tests add the task with Message, ShutDown or With.
CommandRequest Countdown(int32_t h, int32_t m, int32_t s) {
    CommandRequest r;
    r.time = CommandTime::In;
    r.hours = h;
    r.minutes = m;
    r.seconds = s;
    return r;
}

// A moment request with no task set. The month and day are 1-based, as written on the command
// line.
CommandRequest Moment(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi, int32_t s) {
    CommandRequest r;
    r.time = CommandTime::At;
    r.year = y;
    r.month = mo;
    r.day = d;
    r.hour = h;
    r.minute = mi;
    r.second = s;
    return r;
}

template <typename Change>
CommandRequest With(CommandRequest r, Change change) {
    change(r);
    return r;
}

CommandRequest Message(CommandRequest r) {
    r.task = CommandTask::Message;
    return r;
}

CommandRequest ShutDown(CommandRequest r) {
    r.task = CommandTask::ShutDown;
    return r;
}

// Central Europe in 2026: UTC+1, UTC+2 from 2026-03-29 01:00:00 UTC to 2026-10-25 01:00:00 UTC, so
// that 02:00 to 02:59:59 on 2026-03-29 never shows (clocks go forward an hour then) and 02:00 to
// 02:59:59 on 2026-10-25 shows twice.
struct ClockSkippingAnHour final : core::LocalZone {
    int32_t UtcOffsetAt(core::Instant instant) const override {
        // The two instants bound the UTC+2 period the comment above gives. The interval is half
        // open, so the first instant already has +2 and the second is back to +1.
        return instant >= 1774746000 && instant < 1792890000 ? 7200 : 3600;
    }
};
// kAtNoon keeps a pointer to this object, so it must outlive the rules; being a namespace-scope
// constant ensures that.
constexpr ClockSkippingAnHour kCentralEurope;

// Noon on 2026-03-29 by that clock (10:00:00 UTC).
constexpr core::Instant kNoonThatDay = 1774778400;
const CommandLineRules kAtNoon{
    .windowsSpellings = false, .firstYear = 2026, .now = kNoonThatDay, .zone = &kCentralEurope};

// Checks that a text has no length limit.
const std::string kLongText(100000, 'x');
// A GBK path: "运行", a space, then two characters whose trail bytes are 0x5C ('\') and 0x41 ('A'). "你好" in
// GBK.
const std::string kGbkPath = "C:\\\xD4\xCB\xD0\xD0 \x95\x5C\xCA\x41\\a.exe";
const std::string kGbkHello = "\xC4\xE3\xBA\xC3";
// A path in UTF-8 (as a Linux entry passes argv): "/tmp/запуск 😀/備份.sh".
const std::string kUtf8Path =
    "/tmp/\xD0\xB7\xD0\xB0\xD0\xBF\xD1\x83\xD1\x81\xD0\xBA \xF0\x9F\x98\x80/\xE5\x82\x99\xE4\xBB\xBD.sh";

// One accepted case: the rules, the raw arguments and the request expected back.
struct Good {
    const char* name;
    CommandLineRules rules;
    std::vector<std::string> args;
    CommandRequest expected;
};

// Seconds-only countdowns are split into fields: 3725 is 1 h (3600), then 125 s is 2 min and 5 s,
// giving Countdown(1, 2, 5). A 36-digit run of zeros before 7 is still 7 seconds, and 9999:59:59
// is the largest accepted countdown. With kAtNoon, the moment three seconds after now is the
// earliest accepted.
TEST(CommandLine, ReadsRequests) {
    const Good cases[] = {
        {"nothing", kWindows, {}, {}},
        {"countdown as H:MM:SS", kWindows, {"--in", "0:00:12", "/message"}, Message(Countdown(0, 0, 12))},
        {"countdown in seconds is written as hours, minutes and seconds",
         kWindows,
         {"/in", "3725", "/message"},
         Message(Countdown(1, 2, 5))},
        {"shutdown.exe's /t",
         kWindows,
         {"/t", "3600", "/s"},
         With(Countdown(1, 0, 0), [](auto& r) { r.task = CommandTask::ShutDown; })},
        {"the longest countdown",
         kWindows,
         {"--in", "9999:59:59", "--message"},
         Message(Countdown(9999, 59, 59))},
        {"leading zeros",
         kWindows,
         {"--in", "000000000000000000000000000000000007", "--message"},
         Message(Countdown(0, 0, 7))},
        {"a moment",
         kWindows,
         {"--at", "2027-02-28 23:59:09", "/message"},
         Message(Moment(2027, 2, 28, 23, 59, 9))},
        {"a moment with one-digit fields",
         kLinux,
         {"--at", "2026-1-2 3:4:5", "--message"},
         Message(Moment(2026, 1, 2, 3, 4, 5))},
        {"as soon as the start-up allows",
         kAtNoon,
         {"--at", "2026-03-29 12:00:03", "-s"},
         ShutDown(Moment(2026, 3, 29, 12, 0, 3))},
        {"the hour that comes twice when clocks go back",
         kAtNoon,
         {"--at", "2026-10-25 02:30:00", "-s"},
         ShutDown(Moment(2026, 10, 25, 2, 30, 0))},
        {"the example of the usage",
         kWindows,
         {"--in", "0:00:12", "--message", "--text", kGbkHello, "--warn", "5"},
         With(Countdown(0, 0, 12),
              [](auto& r) {
                  // The task, text, warning flag and lead seconds all come from separate options,
                  // and the text is kept byte for byte.
                  r.task = CommandTask::Message;
                  r.hasText = true;
                  r.text = kGbkHello;
                  r.warning = CommandWarning::Warn;
                  r.warnSeconds = 5;
              })},
        {"any order, every spelling, any case on Windows",
         kWindows,
         {"-WARN", "60", "/c", "bye", "--R", "/MINIMIZED", "-At", "2026-12-31 00:00:00"},
         With(Moment(2026, 12, 31, 0, 0, 0),
              [](auto& r) {
                  // Windows accepts one dash, two dashes or a slash in any case, and the options
                  // may come in any order.
                  r.task = CommandTask::Restart;
                  r.hasText = true;
                  r.text = "bye";
                  r.warning = CommandWarning::Warn;
                  r.warnSeconds = 60;
                  r.minimized = true;
              })},
        {"a GBK path with spaces, whose trail bytes look like ASCII",
         kWindows,
         {"/run", kGbkPath},
         With(CommandRequest{},
              [](auto& r) {
                  r.task = CommandTask::Run;
                  r.path = kGbkPath;
              })},
        {"a UTF-8 path",
         kLinux,
         {"--run", kUtf8Path},
         With(CommandRequest{},
              [](auto& r) {
                  r.task = CommandTask::Run;
                  r.path = kUtf8Path;
              })},
        {"values that look like options are values",
         kLinux,
         {"--text", "--shutdown", "--run", "-s"},
         With(CommandRequest{},
              [](auto& r) {
                  // A value is taken as it is even when it looks like an option, so "--shutdown"
                  // becomes the text and "-s" the path.
                  r.hasText = true;
                  r.text = "--shutdown";
                  r.task = CommandTask::Run;
                  r.path = "-s";
              })},
        {"an empty text", kWindows, {"/c", ""}, With(CommandRequest{}, [](auto& r) { r.hasText = true; })},
        {"a very long text",
         kLinux,
         {"-c", kLongText},
         With(CommandRequest{},
              [](auto& r) {
                  r.hasText = true;
                  r.text = kLongText;
              })},
        {"no warning, log off",
         kLinux,
         {"--no-warn", "-l"},
         With(CommandRequest{},
              [](auto& r) {
                  // --no-warn is a choice of its own (NoWarn), kept apart from the default warning
                  // setting.
                  r.warning = CommandWarning::NoWarn;
                  r.task = CommandTask::LogOff;
              })},
        {"cancel", kWindows, {"/a"}, With(CommandRequest{}, [](auto& r) { r.cancel = true; })},
        {"cancel twice",
         kLinux,
         {"--cancel", "-a"},
         With(CommandRequest{}, [](auto& r) { r.cancel = true; })},
        {"help wins over what follows",
         kWindows,
         {"/in", "5", "/?", "--bogus"},
         With(CommandRequest{}, [](auto& r) { r.help = true; })},
        {"-h on Linux", kLinux, {"-h"}, With(CommandRequest{}, [](auto& r) { r.help = true; })},
    };
    // Every case must parse without error; on failure the index of the offending argument is
    // printed.
    for (const Good& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = Parse(c.args, c.rules);
        EXPECT_EQ(parsed.error, E::None) << "argument " << parsed.argument;
        // A help case checks only the flag, because options read before the help option, such as
        // "/in 5", may still be in the request.
        if (c.expected.help) {
            EXPECT_TRUE(parsed.request.help);
            continue;
        }
        // Compares the whole request, so any field set by mistake fails the case.
        EXPECT_TRUE(parsed.request == c.expected);
    }
}

// argument is the index of the option that carries the blame, not of its value. For example, "two
// times" blames index 2, the second time option. withValue says whether the option's value is part
// of the blame.
struct Bad {
    const char* name;
    CommandLineRules rules;
    std::vector<std::string> args;
    E error;
    size_t argument;
    bool withValue;
};

// The cases also pin the order of the checks. An error found before a help option wins over it. A
// year out of range is reported before the clock is consulted. An option missing its value is
// blamed even when the next argument is another option. A countdown too large to hold as a number
// is reported as too long. The warning value refuses leading zeros although countdowns allow them.
TEST(CommandLine, RefusesWithTheArgumentAndTheReason) {
    const Bad cases[] = {
        {"unknown option", kWindows, {"--in", "5", "/x"}, E::UnknownOption, 2, false},
        {"a slash is no option on Linux", kLinux, {"/s"}, E::UnexpectedValue, 0, false},
        {"a long name with one dash on Linux", kLinux, {"-shutdown"}, E::UnknownOption, 0, false},
        {"a short name with two dashes on Linux", kLinux, {"--s"}, E::UnknownOption, 0, false},
        {"case matters on Linux", kLinux, {"--Shutdown"}, E::UnknownOption, 0, false},
        {"a stray value", kWindows, {"/s", "now"}, E::UnexpectedValue, 1, false},
        {"an empty argument", kWindows, {""}, E::UnexpectedValue, 0, false},
        {"a lone dash", kLinux, {"-"}, E::UnexpectedValue, 0, false},
        {"missing value", kWindows, {"/s", "/in"}, E::MissingValue, 1, false},
        {"missing text", kLinux, {"--text"}, E::MissingValue, 0, false},
        {"date and time split in two", kWindows, {"/at", "2026-05-01", "12:00:00"}, E::BadMoment, 0, true},
        {"no such day", kWindows, {"/at", "2027-02-29 00:00:00"}, E::BadMoment, 0, true},
        {"hour 24", kWindows, {"/at", "2026-05-01 24:00:00"}, E::BadMoment, 0, true},
        {"a two-digit year", kWindows, {"/at", "26-05-01 12:00:00"}, E::BadMoment, 0, true},
        {"trailing characters", kWindows, {"/at", "2026-05-01 12:00:00 "}, E::BadMoment, 0, true},
        {"signs", kWindows, {"/at", "2026-+5-01 12:00:00"}, E::BadMoment, 0, true},
        {"full-width digits",
         kWindows,
         {"/at", "\xA3\xB2\xA3\xB0\xA3\xB2\xA3\xB6-05-01 12:00:00"},
         E::BadMoment,
         0,
         true},
        {"last year", kWindows, {"/at", "2025-12-31 23:59:59"}, E::MomentOutOfRange, 0, true},
        {"two years ahead", kWindows, {"/at", "2028-01-01 00:00:00"}, E::MomentOutOfRange, 0, true},
        {"countdown not a number", kWindows, {"/t", "soon"}, E::BadCountdown, 0, true},
        {"negative countdown", kLinux, {"--in", "-5"}, E::BadCountdown, 0, true},
        {"minutes not below 60", kWindows, {"/in", "1:60:00"}, E::BadCountdown, 0, true},
        {"one-digit minutes", kWindows, {"/in", "1:5:00"}, E::BadCountdown, 0, true},
        {"minutes and seconds only", kWindows, {"/in", "05:00"}, E::BadCountdown, 0, true},
        {"a fraction", kWindows, {"/in", "1.5"}, E::BadCountdown, 0, true},
        {"no time at all", kWindows, {"/in", "0:00:00"}, E::CountdownTooShort, 0, true},
        {"too long", kWindows, {"/in", "10000:00:00"}, E::CountdownTooLong, 0, true},
        {"too many seconds", kWindows, {"/t", "99999999999999999999999"}, E::CountdownTooLong, 0, true},
        {"two times", kWindows, {"/in", "5", "--at", "2026-05-01 12:00:00"}, E::TwoTimes, 2, true},
        {"two countdowns", kWindows, {"/t", "5", "/t", "6"}, E::TwoTimes, 2, true},
        {"two tasks", kWindows, {"/s", "/r"}, E::TwoTasks, 1, false},
        {"the same task twice", kLinux, {"-s", "--shutdown"}, E::TwoTasks, 1, false},
        {"a second task with a value", kWindows, {"/message", "/run", "a.exe"}, E::TwoTasks, 1, true},
        {"warning of 0", kWindows, {"/warn", "0"}, E::BadWarning, 0, true},
        {"warning of 61", kWindows, {"/warn", "61"}, E::BadWarning, 0, true},
        {"warning as 005", kWindows, {"/warn", "005"}, E::BadWarning, 0, true},
        {"warn and no warning", kWindows, {"/warn", "5", "/no-warn"}, E::Repeated, 2, false},
        {"two texts", kWindows, {"/c", "a", "/text", "b"}, E::Repeated, 2, true},
        {"cancel with a task", kWindows, {"/a", "/s"}, E::CancelWithOthers, 1, false},
        {"cancel after a time", kLinux, {"--in", "5", "--cancel"}, E::CancelWithOthers, 2, false},
        {"an error before help", kWindows, {"/x", "/?"}, E::UnknownOption, 0, false},
        // A time never falls back on the window's default task (a forced shut-down).
        {"a countdown without a task", kLinux, {"--in", "5"}, E::TimeWithoutTask, 0, true},
        {"a moment with a text but no task",
         kAtNoon,
         {"--text", "x", "--at", "2026-05-01 12:00:00", "--warn", "5"},
         E::TimeWithoutTask,
         2,
         true},
        {"a countdown without a task, on Windows",
         kWindows,
         {"/minimized", "/t", "60"},
         E::TimeWithoutTask,
         1,
         true},
        {"now", kAtNoon, {"-s", "--at", "2026-03-29 12:00:00"}, E::MomentPassed, 1, true},
        {"a moment past", kAtNoon, {"--at", "2026-01-01 00:00:00", "-s"}, E::MomentPassed, 0, true},
        // The start-up waits a second and builds the window before it presses 启动.
        {"a second after now", kAtNoon, {"--at", "2026-03-29 12:00:01", "-s"}, E::MomentTooSoon, 0, true},
        {"two seconds after now", kAtNoon, {"-s", "--at", "2026-03-29 12:00:02"}, E::MomentTooSoon, 1, true},
        {"a moment the clock skips",
         kAtNoon,
         {"--at", "2026-03-29 02:30:00", "-s"},
         E::MomentSkipped,
         0,
         true},
        // The years are checked before the clock: a year out of range says so.
        {"a skipped moment last year",
         kAtNoon,
         {"--at", "2025-03-29 02:30:00", "-s"},
         E::MomentOutOfRange,
         0,
         true},
        {"an empty path", kWindows, {"/run", ""}, E::EmptyPath, 0, true},
        {"a path ending in CR LF", kLinux, {"--run", "/tmp/evil\r\n"}, E::PathLineBreak, 0, true},
        {"a path with a line feed",
         kLinux,
         {"-t", "5", "--run", "/tmp/a\n/tmp/b"},
         E::PathLineBreak,
         2,
         true},
        {"a path with a carriage return", kWindows, {"/run", "C:\\a\rb.exe"}, E::PathLineBreak, 0, true},
    };
    // All three outputs are checked for every case, so a refusal that blames the wrong argument
    // fails the test.
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine parsed = Parse(c.args, c.rules);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.argument, c.argument);
        EXPECT_EQ(parsed.withValue, c.withValue);
    }
}

// The moment's instant decides: where the clock falls back, a moment is taken at its first instant,
// so at the second 02:45 a 02:30 is past though 02:30 will show again; once the start-up is over the
// moment needs only to be ahead.
TEST(CommandLine, AMomentMustBeAheadAsAnInstant) {
    // Builds moments on 2026-10-25, the day whose 02:00 hour shows twice. The commas in the
    // assignment line are the comma operator, so each field is set in turn.
    const auto request = [](int hour, int minute, int second) {
        CommandRequest r;
        r.time = CommandTime::At;
        r.year = 2026, r.month = 10, r.day = 25, r.hour = hour, r.minute = minute, r.second = second;
        return r;
    };
    CommandLineRules second0245 = kAtNoon;
    second0245.now = 1792892700;  // 2026-10-25 01:45:00 UTC, the second 02:45 (UTC+1)
    const struct {
        const char* name;
        CommandRequest request;
        // The lead is the number of seconds of start-up still ahead. With a lead of 3, 02:45:02,
        // two seconds ahead, is too soon. With a lead of 1, 02:45:01 is enough, while 02:45:00,
        // which equals now, counts as passed.
        int32_t lead;
        CommandError error;
    } cases[] = {
        {"first 02:30, past", request(2, 30, 0), 3, E::MomentPassed},
        {"02:50, ahead", request(2, 50, 0), 3, E::None},
        {"02:45:02, too soon for the start-up", request(2, 45, 2), 3, E::MomentTooSoon},
        {"02:45:01 once the start-up is over", request(2, 45, 1), 1, E::None},
        {"02:45:00 once the start-up is over", request(2, 45, 0), 1, E::MomentPassed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // CheckMomentAhead is called directly with the request, so the lead can vary without going
        // through parsing.
        EXPECT_EQ(ui::CheckMomentAhead(c.request, second0245, c.lead), c.error);
    }
}

TEST(CommandLine, TextsLostInConversionAreRefusedButPathsAreKept) {
    // The entry marks an argument whose characters its conversion could not keep; the path survives
    // because the platform keeps its exact form, a message text would show '?' and is refused.
    const std::string lossy = "a?b";
    // The false mark tells the reader that the argument's characters were not kept by conversion.
    const CommandArgument run[] = {{"/run", true}, {lossy, false}};
    const CommandLine parsedRun = ParseCommandLine(run, kWindows);
    EXPECT_EQ(parsedRun.error, E::None);
    // The path is accepted and stored as given, question mark included.
    EXPECT_EQ(parsedRun.request.path, lossy);

    const CommandArgument text[] = {{"/c", true}, {lossy, false}};
    const CommandLine parsedText = ParseCommandLine(text, kWindows);
    // The refusal blames the value as well as the option, so withValue must be set.
    EXPECT_EQ(parsedText.error, E::UnreadableValue);
    EXPECT_TRUE(parsedText.withValue);
}

// What the entry found at the path refuses the --run argument with its value; a file leaves the
// request as it was.
TEST(CommandLine, ARunPathThatIsNoFileThisSystemRunsIsRefused) {
    const struct {
        RunPathKind kind;
        E error;
    } cases[] = {{RunPathKind::File, E::None},
                 {RunPathKind::Missing, E::NoSuchFile},
                 {RunPathKind::Folder, E::PathIsFolder},
                 {RunPathKind::NotExecutable, E::NotExecutable},
                 {RunPathKind::NotProgram, E::NotProgram},
                 {RunPathKind::BatchNameWithPercent, E::BatchNameWithPercent},
                 {RunPathKind::TooLong, E::PathTooLong}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // "--run" sits at index 2, which is the argument each refusal below must blame.
        CommandLine parsed = Parse({"--in", "5", "--run", "a b", "--minimized"}, kLinux);
        ASSERT_EQ(parsed.error, E::None);
        const CommandRequest request = parsed.request;
        // CheckRunPath updates the parsed result in place. It sets the error, the argument and
        // withValue only when the kind refuses the path.
        CheckRunPath(parsed, c.kind);
        EXPECT_EQ(parsed.error, c.error);
        if (c.error == E::None) {
            // A runnable file must leave every field of the request as it was.
            EXPECT_TRUE(parsed.request == request);
            continue;
        }
        EXPECT_EQ(parsed.argument, 2u);
        EXPECT_TRUE(parsed.withValue);
    }
    // Without a path, or after another refusal, nothing changes.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-s"}, {"--run", "x", "--bogus"}}) {
        CommandLine parsed = Parse(args, kLinux);
        const E before = parsed.error;
        // With no run path, or with an earlier error already set, even Missing leaves the error
        // unchanged.
        CheckRunPath(parsed, RunPathKind::Missing);
        EXPECT_EQ(parsed.error, before);
    }
}

TEST(CommandLine, ArgvFormSkipsTheProgramName) {
    const char* argv[] = {"hezhou-timer", "--in", "90", "--shutdown"};
    // The count includes the program name at argv[0], which is skipped. The 90 s countdown comes
    // back as 0:01:30.
    const CommandLine parsed = ParseCommandLine(4, argv, kLinux);
    ASSERT_EQ(parsed.error, E::None);
    EXPECT_TRUE(parsed.request == With(Countdown(0, 1, 30), [](auto& r) { r.task = CommandTask::ShutDown; }));
}

TEST(CommandLine, ErrorTextNamesTheArgumentItsValueAndTheReasonBeforeTheUsage) {
    const std::vector<std::string> args = {"/s", "/in", "1:99:00"};
    std::vector<CommandArgument> views;
    for (const std::string& arg : args) views.push_back({arg, true});
    const CommandLine parsed = ParseCommandLine(views, kWindows);
    // The text is built from the parse result, the arguments and the rules. It names the blamed
    // option and its value, gives the reason, leaves a blank line, then adds the full usage.
    const core::Text text = CommandErrorText(parsed, views, kWindows);
    const core::Text head =
        "参数有误：/in 1:99:00\n" + core::Text(CommandErrorReason(E::BadCountdown)) + "\n\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(head.size()), CommandLineUsage(kWindows));

    // An empty value is named too.
    const CommandArgument empty[] = {{"--run", true}, {"", true}};
    const core::Text emptyText = CommandErrorText(ParseCommandLine(empty, kLinux), empty, kLinux);
    // An empty value is shown as a pair of quotes, so it stays visible in the message.
    EXPECT_EQ(emptyText.substr(0, emptyText.find('\n')), "参数有误：--run \"\"");
}

TEST(CommandLine, UsageSpellsOptionsForTheSystem) {
    const core::Text windows = CommandLineUsage(kWindows);
    const core::Text linux = CommandLineUsage(kLinux);
    // Each names the program by its file's name on its system.
    EXPECT_EQ(windows.substr(0, windows.find('\n') + 1), "用法：HezhouTimer [选项]\n");
    EXPECT_EQ(linux.substr(0, linux.find('\n') + 1), "用法：hezhou-timer [选项]\n");
    EXPECT_NE(windows.find("  /in, /t H:MM:SS"), core::Text::npos);
    EXPECT_NE(windows.find("  /help, /h"), core::Text::npos);
    EXPECT_NE(linux.find("  --in, -t H:MM:SS"), core::Text::npos);
    EXPECT_NE(linux.find("  --help, -h"), core::Text::npos);
    // The Linux usage never spells an option with a slash.
    EXPECT_EQ(linux.find(" /"), core::Text::npos);
    // --cancel reaches the instances of the desktop session on Windows, of the session bus on Linux.
    EXPECT_NE(windows.find("  /cancel, /a　中止本会话中本程序"), core::Text::npos);
    // The two texts differ in how far --cancel reaches, each matching its own platform.
    EXPECT_NE(linux.find("  --cancel, -a　中止用户会话总线上本程序"), core::Text::npos);
    // Every reason has a text.
    for (int e = static_cast<int>(E::UnknownOption); e <= static_cast<int>(E::NotApplied); ++e)
        EXPECT_FALSE(CommandErrorReason(static_cast<E>(e)).empty()) << e;
}

}  // namespace
}  // namespace ui
