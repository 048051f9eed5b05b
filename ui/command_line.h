#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/datetime.h"
#include "core/instant.h"
#include "core/text.h"

namespace ui {

// The program's command line: what its arguments ask for, or why they cannot be read.
//
// Arguments are byte strings. Option names, moments and numbers are ASCII; the values of --text and
// --run pass through byte for byte, so the parser reads GBK (the Windows entry, which converts the
// UTF-16 command line) and UTF-8 (a Linux entry's argv) alike, and the request's texts come out in the
// encoding they went in. The texts this file's functions write (usage, reasons) are GBK.

enum class CommandTime { None, At, In };
enum class CommandTask { None, ShutDown, Restart, LogOff, Run, Message };
enum class CommandWarning { Keep, Warn, NoWarn };

struct CommandRequest {
    bool help = false;       // show the usage and do nothing else
    bool cancel = false;     // press 中止 in every running instance with a schedule pending
    bool minimized = false;  // the main window starts minimised
    CommandTime time = CommandTime::None;
    int32_t year = 0, month = 0, day = 0;  // At: a moment that exists, its year in the year list
    int32_t hour = 0, minute = 0, second = 0;
    int32_t hours = 0, minutes = 0, seconds = 0;  // In: minutes and seconds below 60, 1 s at least
    CommandTask task = CommandTask::None;
    core::Text path;  // Run: as given
    bool hasText = false;
    core::Text text;  // with hasText: the message box's text, as given (may be empty)
    CommandWarning warning = CommandWarning::Keep;
    int32_t warnSeconds = 0;  // Warn: 1 to 60

    bool operator==(const CommandRequest&) const = default;
};

enum class CommandError {
    None,
    UnknownOption,      // not an option of this program (or written in a spelling not allowed here)
    UnexpectedValue,    // a value that belongs to no option
    MissingValue,       // the option's value is missing
    UnreadableValue,    // the value holds characters the program's texts cannot hold
    BadMoment,          // not "YYYY-MM-DD HH:MM:SS", or no such moment
    MomentOutOfRange,   // the year is not in the year list (this year and the next)
    BadCountdown,       // not "H:MM:SS" nor a number of seconds
    CountdownTooShort,  // 0 seconds
    CountdownTooLong,   // more than kMaxCountdownHours:59:59
    BadWarning,         // not a whole number from 1 to 60
    TwoTimes,           // a second --at or --in
    TwoTasks,           // a second task
    Repeated,           // --text twice, or a second --warn / --no-warn
    CancelWithOthers,   // --cancel beside any other option
    TimeWithoutTask,    // --at or --in without a task: the window's default task is not taken for one
    MomentPassed,       // the moment is now or already past
    MomentTooSoon,      // the moment would be past before the program's start-up could start it
    MomentSkipped,      // the local clock never shows the moment (the hour skipped when clocks go forward)
    EmptyPath,          // --run ""
    PathLineBreak,      // a --run path holding a line break, which the path box cannot carry
    NoSuchFile,         // nothing at the --run path (CheckRunPath)
    PathIsFolder,       // a folder at the --run path
    NotExecutable,      // a file at the --run path that this system will not run
    NotProgram,         // (Windows) a file that is neither a program nor a batch file: a document, a shortcut
    BatchNameWithPercent,  // (Windows) a batch file whose path holds "%", which its interpreter would expand
    PathTooLong,           // (Windows) a --run path of MAX_PATH (260) characters or more
    NotApplied,            // the window could not be set as asked (ApplyCommandRequest)
};

// One argument as the entry has it. `exact` is false when converting it into the parser's encoding
// lost characters; such an argument is refused except as the path of --run, whose exact form the
// platform keeps beside its converted one (as it does for a dropped path).
struct CommandArgument {
    core::Text text;
    bool exact = true;
};

// CommandLineRules::now that refuses no moment as passed.
constexpr core::Instant kNoClock = INT64_MIN;

struct CommandLineRules {
    // Windows: "/x", "-x" and "--x" name the same option, any name in any of them, letters in any case.
    // Otherwise only "-x" for the one-letter names and "--name" for the long ones, as written.
    bool windowsSpellings = false;
    // The year list's first year (this year); a moment may be in it or the next.
    int32_t firstYear = 0;
    // The clock now: a moment at or before it is refused, and one the program's start-up would reach
    // before it could press 启动 (the minimum refuses none).
    core::Instant now = kNoClock;
    // The local clock's time zone: a moment the local clock skips is refused, one it shows twice is
    // taken at the first of its instants still to come. Null: a clock on UTC.
    const core::LocalZone* zone = nullptr;
    // The program's file name on this system, as the usage names it.
    std::string_view programName = {};
};

struct CommandLine {
    // Without an error, what the arguments ask for; when `help` is set the rest is not read.
    CommandRequest request;
    CommandError error = CommandError::None;
    size_t argument = 0;      // with an error: the index of the argument at fault
    bool withValue = false;   // with an error: the argument after it (its value) is part of the fault
    size_t pathArgument = 0;  // with a Run task: the index of the argument that holds the path
};

constexpr int32_t kMaxCountdownHours = 9999;

// How many seconds ahead of the clock a --at moment must be when the arguments are read: the
// start-up waits a second (for the clock's first tick) and builds the window before it can press 启动,
// and the moment must still lie ahead then, whatever fraction of a second the clock stood at.
constexpr int32_t kStartupLeadSeconds = 3;

// For an At request: whether its moment lies at least `leadSeconds` ahead of `rules.now`, on the local
// clock of `rules`: None, MomentSkipped, MomentPassed (not ahead at all) or MomentTooSoon.
CommandError CheckMomentAhead(const CommandRequest& request, const CommandLineRules& rules,
                              int32_t leadSeconds);

// Reads the arguments (without the program's name). The options may come in any order; --help
// anywhere before an error asks for the usage whatever else is there. Reading stops at the first
// error.
CommandLine ParseCommandLine(std::span<const CommandArgument> args, const CommandLineRules& rules);

// Whether a request read without error runs a --run path, which the entry then makes absolute and
// checks (CheckRunPath).
bool NamesRunPath(const CommandLine& parsed);

// What the entry found at a --run path (made absolute against the caller's folder).
enum class RunPathKind { File, Missing, Folder, NotExecutable, NotProgram, BatchNameWithPercent, TooLong };

// Refuses a request whose --run path is not a file this system runs, naming the --run argument and
// its value as the parser names the argument at fault. Leaves `parsed` as it is for a file, and
// without a Run task.
void CheckRunPath(CommandLine& parsed, RunPathKind kind);

// The same for a C-style argument vector (argv[0], the program's name, is skipped; indexes in the
// result count from argv[1]); every argument counts as exact.
CommandLine ParseCommandLine(int argc, const char* const* argv, const CommandLineRules& rules);

// The usage, in Chinese (GBK), lines ending in "\n", naming the program as the rules' programName;
// options written "/x" with Windows spellings and "-x" / "--name" otherwise.
core::Text CommandLineUsage(const CommandLineRules& rules);

// Why the argument is at fault, in Chinese (GBK), one sentence.
std::string_view CommandErrorReason(CommandError error);

// The whole error text: the argument at fault (and its value) as given, the reason, and the usage.
// `shown` gives each argument as it is shown to the user (GBK); the Windows entry passes its
// converted arguments.
core::Text CommandErrorText(const CommandLine& parsed, std::span<const CommandArgument> shown,
                            const CommandLineRules& rules);

}  // namespace ui
