#pragma once

// The program's run from its arguments to its exit code, the same on every system; each edition's entry
// gives the points where the systems differ.

#include <span>
#include <string_view>

#include "core/clock.h"
#include "core/datetime.h"
#include "core/text.h"
#include "model/control_id.h"
#include "scheduler/program_variables.h"
#include "ui/app.h"
#include "ui/cancel_outcome.h"
#include "ui/command_line.h"
#include "ui/command_line_apply.h"
#include "ui/window_tables.h"

namespace ui {

// What the run shows the user outside the windows.
enum class ProgramText {
    Refusal,       // the arguments refused: the argument at fault, why, and the usage
    Usage,         // --help
    CancelReport,  // --cancel: why each instance that was not stopped was not (may be empty)
    NotApplied,    // the main window could not be set as the arguments ask: why, one sentence
};

// Runs the program on the arguments `args` (GBK, without the program's name) and returns its exit code.
// The arguments are read; a --run path is made absolute against the caller's folder and checked; a
// refusal (2), --help (0) or --cancel (the instances' outcome) ends the run there. Otherwise the program
// moves to its own folder, loads the main window (its created handler runs), shows it, carries out the
// request of the arguments if there are any, runs the event loop and ends with the exit routine.
//
// `Edition` is the system's part, an object with:
//   static constexpr std::string_view kName: the program's file name, as the usage names it;
//   static constexpr bool kWindowsSpellings: the command line's Windows spellings (CommandLineRules);
//   void Show(ProgramText, std::string_view gbk);
//   type Path: a path in the system's own form, which keeps every character as given;
//   Path AbsoluteRunPath(size_t argument): args[argument], the --run path, made absolute;
//   static RunPathKind KindOfRunPath(const Path&): what it names;
//   bool AskOtherInstances(CancelOutcome&): asks every other instance to stop its schedule, adding
//       their replies; false (having said why) when there was no way to look for them;
//   void EnterProgramFolder();
//   type Display, made from the Edition: what the windows need of the system for as long as they live;
//   type Windows, made from the Edition and the program variables, with members `windows` (the
//       platform's controls), `windowRequests`, `input` and `app` (an App over them), and:
//     bool ShowMinimized(): shows the main window minimised without taking the activation; false
//         when it cannot, and it is then shown as usual;
//     void RememberRunPath(const Path& exact, core::Text& path): keeps the exact --run path as a drop
//         keeps a dropped path, and puts the GBK form it remembers in `path`;
//     void ReachableBeforeLoading(): from here on another process's --cancel reaches the instance
//         (the start-up included: a start the arguments ask for is withdrawn by a --cancel that comes
//         before it is pressed);
//     void RunEventLoop(), void Unreachable(): after the loop, no --cancel reaches the instance.
template <class Edition>
int RunProgram(Edition& edition, std::span<const CommandArgument> args);

// The rules the arguments are read by: the system's clock now and its time zone.
template <class Edition>
CommandLineRules SystemCommandLineRules() {
    return CommandLineRules{.windowsSpellings = Edition::kWindowsSpellings,
                            .firstYear = core::YearOf(core::CurrentTime()),
                            .now = core::ReadSystemInstant(),
                            .zone = &core::SystemZone(),
                            .programName = Edition::kName};
}

// Why a request cannot be carried out as the window now stands, or None: a --at moment no longer
// ahead once the start-up is over (a start-up slower than the arguments' check allowed for) would
// leave a schedule that never runs.
template <class Edition>
CommandError CheckRequestAfterStartUp(const CommandRequest& request) {
    if (request.time != CommandTime::At) return CommandError::None;
    return CheckMomentAhead(request, SystemCommandLineRules<Edition>(), 1);
}

// The run once the main window can be loaded: `request` (null without arguments) is carried out once
// the main window is shown; `runPath` is the exact form of its --run path.
template <class Edition>
int RunWindows(Edition& edition, CommandRequest* request, const typename Edition::Path& runPath) {
    scheduler::ProgramVariables variables;
    typename Edition::Windows parts(edition, variables);
    parts.windows.SetSink(&parts.app);
    parts.windowRequests.SetSink(&parts.app);
    if (request != nullptr && request->time != CommandTime::None) parts.app.AwaitCommandStart();
    parts.ReachableBeforeLoading();

    if (parts.windows.Load(MainWindowDescription()) == nullptr) return 1;
    parts.windows.NotifyCreated();
    if (MainWindowDescription().visible) {
        if (request == nullptr || !request->minimized || !parts.ShowMinimized())
            parts.windows.SetVisible(model::ControlId::MainWindow, true);
    }
    int code = 0;
    if (request != nullptr && parts.windows.AnyWindowAlive()) {
        // The path reaches the box as a drop does; its characters outside GBK are kept the same way.
        if (request->task == CommandTask::Run) parts.RememberRunPath(runPath, request->path);
        // A --cancel during the start-up has withdrawn the start: the window is filled, not started.
        const bool start = parts.app.TakeCommandStart();
        CommandError error = start ? CheckRequestAfterStartUp<Edition>(*request) : CommandError::None;
        if (error == CommandError::None)
            error = ApplyCommandRequest(*request, parts.input, parts.windows, start);
        if (error != CommandError::None) {
            edition.Show(ProgramText::NotApplied, CommandErrorReason(error));
            parts.windowRequests.RequestDestroy(model::ControlId::MainWindow);
            code = 2;
        }
    }
    // A window closed during the start-up wait leaves nothing for the loop to wait for.
    if (parts.windows.AnyWindowAlive()) parts.RunEventLoop();
    parts.Unreachable();

    // The exit routine: the clock's text is the one program variable that holds memory.
    variables.currentTimeText.clear();
    variables.currentTimeText.shrink_to_fit();
    parts.windows.SetSink(nullptr);
    parts.windowRequests.SetSink(nullptr);
    return code;
}

template <class Edition>
int RunProgram(Edition& edition, std::span<const CommandArgument> args) {
    const CommandLineRules rules = SystemCommandLineRules<Edition>();
    CommandLine command = ParseCommandLine(args, rules);
    // Made absolute against the caller's folder before the program moves to its own.
    const bool namesRunPath = NamesRunPath(command);
    const typename Edition::Path runPath =
        namesRunPath ? edition.AbsoluteRunPath(command.pathArgument) : typename Edition::Path();
    if (namesRunPath) CheckRunPath(command, Edition::KindOfRunPath(runPath));
    if (command.error != CommandError::None) {
        edition.Show(ProgramText::Refusal, CommandErrorText(command, args, rules));
        return 2;
    }
    if (command.request.help) {
        edition.Show(ProgramText::Usage, CommandLineUsage(rules));
        return 0;
    }
    if (command.request.cancel) {
        CancelOutcome outcome;
        if (!edition.AskOtherInstances(outcome)) return 1;
        edition.Show(ProgramText::CancelReport, outcome.Report());
        return outcome.ExitCode();
    }

    edition.EnterProgramFolder();
    const typename Edition::Display display(edition);
    return RunWindows(edition, args.empty() ? nullptr : &command.request, runPath);
}

}  // namespace ui
