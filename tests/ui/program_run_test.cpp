// The program's run from its arguments to its exit code, against an edition that writes down each of
// its steps and runs the windows on the simulated platform.
#include "ui/program_run.h"

#include <string>
#include <vector>

#include "tests/sim/program_fixture.h"
#include "ui/outside_stop.h"

namespace sim {
namespace {

using ui::ProgramText;

// Stands in for a platform edition passed to ui::RunProgram. Each call it gets appends a word to
// steps, so a case checks both the exit code and the exact order of the run's steps. Its windows
// run on the simulated platform.
struct FakeEdition {
    // The texts name the program by this, as the usage-line check below shows with "fake-timer".
    static constexpr std::string_view kName = "fake-timer";
    static constexpr bool kWindowsSpellings = false;
    using Path = std::string;

    // Both are references: steps points into RunWith's Outcome and argv to the caller's vector, so
    // each must outlive the edition.
    std::vector<std::string>& steps;
    const std::vector<std::string>& argv;
    bool instancesReachable = true;
    bool loads = true;
    bool canMinimize = true;
    // Another process's --cancel arrives this long after the instance becomes reachable (0: none).
    int64_t cancelAfterMs = 0;
    // How long the event loop runs.
    int64_t loopMs = 0;
    // Collects every text passed to Show; RunWith copies it out, since the edition itself is
    // local.
    std::vector<core::Text> shown = {};

    // Records the kind as its number, the same spelling the kShow constants below build.
    void Show(ProgramText kind, std::string_view text) {
        steps.push_back("show " + std::to_string(static_cast<int>(kind)));
        shown.emplace_back(text);
    }
    // Prefixes "/caller/", so the argument "tool" gives "/caller/tool", the path the --run case
    // expects to be remembered and shown in the path box.
    Path AbsoluteRunPath(size_t argument) {
        steps.push_back("absolute " + argv[argument]);
        return "/caller/" + argv[argument];
    }
    // Static, as the editions' are: what the one file the tests name is.
    static inline ui::RunPathKind nextKind = ui::RunPathKind::File;
    static ui::RunPathKind KindOfRunPath(const Path&) { return nextKind; }
    // When instances are reachable it adds one Stopped answer from process 42 and returns true;
    // the --cancel case then ends with 0. Otherwise it adds nothing and returns false, and the -a
    // case ends with 1 without a report.
    bool AskOtherInstances(ui::CancelOutcome& outcome) {
        steps.push_back("ask");
        if (instancesReachable) outcome.Add(42, model::StopAnswer::Stopped);
        return instancesReachable;
    }
    void EnterProgramFolder() { steps.push_back("folder"); }

    // Records "display" on construction and "display ends" on destruction, so every windowed run
    // ends with "display ends", even the one whose load fails.
    struct Display {
        explicit Display(FakeEdition& edition) : steps(edition.steps) { steps.push_back("display"); }
        ~Display() { steps.push_back("display ends"); }
        std::vector<std::string>& steps;
    };

    // The simulated controls, loaded as a platform's would be.
    struct Controls {
        // The simulation's address serves only as a non-null handle. With loads false it returns
        // null, and the "no main window" case shows the run then ends with 1 right after "load".
        const void* Load(const model::WindowDescription&) {
            steps.push_back("load");
            return edition.loads ? &simulation : nullptr;
        }
        // Arms the timers the simulated controls have stored, then hands the creation to the app,
        // in that order.
        void NotifyCreated() {
            steps.push_back("created");
            simulation.controls.ArmStoredTimers();
            simulation.app().OnCreated();
        }
        void SetVisible(model::ControlId id, bool visible) {
            steps.push_back("show window");
            simulation.controls.SetVisible(id, visible);
        }
        // Tracks only the main window, so destroying it, as the NotApplied case does, makes this
        // false.
        bool AnyWindowAlive() const { return simulation.controls.Exists(model::ControlId::MainWindow); }
        void SetSink(model::EventSink*) {}
        // Lets this wrapper go wherever model::Controls& is wanted, routing to the simulation's
        // controls.
        operator model::Controls&() { return simulation.controls; }

        FakeEdition& edition;
        Simulation& simulation;
        std::vector<std::string>& steps;
    };
    struct WindowRequests {
        void SetSink(model::EventSink*) {}
        // The window is destroyed at once rather than later, and the "destroy" step is recorded
        // before it.
        void RequestDestroy(model::ControlId window) {
            steps.push_back("destroy");
            simulation.controls.Destroy(window);
        }
        Simulation& simulation;
        std::vector<std::string>& steps;
    };

    // Members are built in declaration order, so simulation, declared first, exists before
    // windows, windowRequests, input and app take references to it.
    struct Windows {
        Windows(FakeEdition& edition, scheduler::ProgramVariables&)
            : simulation(Moment(2011, 12, 27, 16, 56, 7), 500),
              windows{edition, simulation, edition.steps},
              windowRequests{simulation, edition.steps},
              input(simulation),
              app(simulation.app()),
              edition_(edition) {}

        // Simulates another process's --cancel, cancelAfterMs after the instance becomes
        // reachable. Simulated time moves only inside Advance, so the request fires within
        // whichever wait first reaches that moment: the start-up's wait or the event loop's
        // advance. The step records the answer as its number.
        void ReachableBeforeLoading() {
            edition_.steps.push_back("reachable before loading");
            if (edition_.cancelAfterMs <= 0) return;
            simulation.At(simulation.clock.NowMs() + edition_.cancelAfterMs, [this] {
                const model::StopAnswer answer = ui::AnswerStopRequest(app, input, simulation.controls);
                edition_.steps.push_back("stop answered " + std::to_string(static_cast<int>(answer)));
            });
        }
        void Unreachable() { edition_.steps.push_back("unreachable"); }
        // Returns canMinimize; when it is false the run still shows the window, as the matching
        // case expects.
        bool ShowMinimized() {
            edition_.steps.push_back("minimized");
            return edition_.canMinimize;
        }
        // Writes the exact path into the given text and records it, so a case can see that the
        // absolute path, not the typed one, is kept.
        void RememberRunPath(const Path& exact, core::Text& path) {
            edition_.steps.push_back("remember " + exact);
            path = exact;
        }
        // Records the path box's text, and "pending" when 中止 is enabled, before advancing the
        // clock by loopMs. With the default 0, the loop returns at once.
        void RunEventLoop() {
            edition_.steps.push_back("loop, path box " +
                                     simulation.controls.GetText(model::ControlId::编辑框_文件路径));
            if (!simulation.controls.Disabled(model::ControlId::按钮_中止))
                edition_.steps.push_back("pending");
            simulation.Advance(edition_.loopMs);
        }

        Simulation simulation;
        Controls windows;
        WindowRequests windowRequests;
        model::UserInput& input;
        ui::App& app;
        FakeEdition& edition_;
    };
};

struct Outcome {
    int code;
    std::vector<std::string> steps;
    std::vector<core::Text> shown;
};

// The edition writes its steps straight into run.steps. nextKind is reset even when a prepare
// function set it.
Outcome RunWith(const std::vector<std::string>& argv, void (*prepare)(FakeEdition&) = nullptr) {
    Outcome run{};
    FakeEdition edition{.steps = run.steps, .argv = argv};
    if (prepare != nullptr) prepare(edition);
    std::vector<ui::CommandArgument> args;
    for (const std::string& arg : argv) args.push_back({arg, true});
    run.code = ui::RunProgram(edition, args);
    run.shown = edition.shown;
    FakeEdition::nextKind = ui::RunPathKind::File;
    return run;
}

// The event loop, the path box showing its prompt.
const std::string kIdleLoop = "loop, path box 将要运行的文件拖拽到此处获得文件路径";
const std::string kShowRefusal = "show " + std::to_string(static_cast<int>(ProgramText::Refusal));
const std::string kShowUsage = "show " + std::to_string(static_cast<int>(ProgramText::Usage));
const std::string kShowReport = "show " + std::to_string(static_cast<int>(ProgramText::CancelReport));
const std::string kShowNotApplied = "show " + std::to_string(static_cast<int>(ProgramText::NotApplied));

TEST(ProgramRun, RunsEachCaseToItsExitCodeInTheOrderOfItsSteps) {
    using Steps = std::vector<std::string>;
    // The shared opening of every windowed run that neither takes a --run path nor is minimised.
    const Steps windowed = {"folder", "display", "reachable before loading",
                            "load",   "created", "show window"};
    // Appends the case's own steps and then "display ends", which closes every windowed run.
    auto then = [&](Steps tail) {
        Steps all = windowed;
        all.insert(all.end(), tail.begin(), tail.end());
        all.push_back("display ends");
        return all;
    };
    const struct {
        const char* name;
        std::vector<std::string> argv;
        void (*prepare)(FakeEdition&);
        int code;
        Steps steps;
    } cases[] = {
        {"no arguments", {}, nullptr, 0, then({kIdleLoop, "unreachable"})},
        {"refused before anything else", {"--bogus"}, nullptr, 2, {kShowRefusal}},
        {"the usage", {"-h"}, nullptr, 0, {kShowUsage}},
        {"--cancel stops one instance", {"--cancel"}, nullptr, 0, {"ask", kShowReport}},
        {"--cancel with nowhere to look",
         {"-a"},
         [](FakeEdition& e) { e.instancesReachable = false; },
         1,
         {"ask"}},
        {"a --run path made absolute before the folder changes",
         {"--run", "tool"},
         nullptr,
         0,
         {"absolute tool", "folder", "display", "reachable before loading", "load", "created", "show window",
          "remember /caller/tool", "loop, path box /caller/tool", "unreachable", "display ends"}},
        {"a --run path that names nothing is refused",
         {"--run", "gone"},
         [](FakeEdition&) { FakeEdition::nextKind = ui::RunPathKind::Missing; },
         2,
         {"absolute gone", kShowRefusal}},
        {"minimised",
         {"--minimized"},
         nullptr,
         0,
         {"folder", "display", "reachable before loading", "load", "created", "minimized", kIdleLoop,
          "unreachable", "display ends"}},
        {"shown as usual when it cannot be minimised",
         {"--minimized"},
         [](FakeEdition& e) { e.canMinimize = false; },
         0,
         {"folder", "display", "reachable before loading", "load", "created", "minimized", "show window",
          kIdleLoop, "unreachable", "display ends"}},
        {"no main window",
         {},
         [](FakeEdition& e) { e.loads = false; },
         1,
         {"folder", "display", "reachable before loading", "load", "display ends"}},
    };
    // RunWith is called with each case's argv and prepare function, and the returned exit code and
    // steps are compared with the case's expected ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunWith(c.argv, c.prepare);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.steps, c.steps);
    }
}

TEST(ProgramRun, TheTextsNameTheProgramAsTheEditionDoes) {
    // A refusal's first line names the bad argument, and its text contains the usage line naming
    // the program as kName.
    const Outcome refused = RunWith({"--bogus"});
    ASSERT_EQ(refused.shown.size(), 1u);
    EXPECT_EQ(refused.shown[0].substr(0, refused.shown[0].find('\n')), "参数有误：--bogus");
    EXPECT_NE(refused.shown[0].find("\n用法：fake-timer [选项]\n"), core::Text::npos);

    const Outcome usage = RunWith({"--help"});
    ASSERT_EQ(usage.shown.size(), 1u);
    EXPECT_EQ(usage.shown[0].substr(0, usage.shown[0].find('\n')), "用法：fake-timer [选项]");
}

// Another process's --cancel reaches the instance from before its first window: during the start-up's
// wait it withdraws the start the arguments ask for (the window is filled, stays idle, and the caller
// hears "stopped"); after 启动 it presses 中止.
TEST(ProgramRun, ACancelDuringTheStartUpWithdrawsTheCommandLinesStart) {
    // Asks for a 30-second countdown with a message. A cancel at 500 ms lands in the start-up's
    // wait, before "show window", so no "pending" follows. A cancel at 3000 ms with a 5000 ms loop
    // lands after "pending". In both cases the stop comes well before the 30 s are up, so the run
    // still ends with 0.
    const std::vector<std::string> argv = {"--in", "0:00:30", "--message"};
    const std::string stopped =
        "stop answered " + std::to_string(static_cast<int>(model::StopAnswer::Stopped));
    const std::string loop = kIdleLoop;
    const struct {
        const char* name;
        void (*prepare)(FakeEdition&);
        std::vector<std::string> steps;
    } cases[] = {
        {"no --cancel",
         nullptr,
         {"folder", "display", "reachable before loading", "load", "created", "show window", loop, "pending",
          "unreachable", "display ends"}},
        {"a --cancel in the start-up's wait",
         [](FakeEdition& e) { e.cancelAfterMs = 500; },
         {"folder", "display", "reachable before loading", "load", "created", stopped, "show window", loop,
          "unreachable", "display ends"}},
        {"a --cancel once started",
         [](FakeEdition& e) {
             e.cancelAfterMs = 3000;
             e.loopMs = 5000;
         },
         {"folder", "display", "reachable before loading", "load", "created", "show window", loop, "pending",
          stopped, "unreachable", "display ends"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunWith(argv, c.prepare);
        EXPECT_EQ(run.code, 0);
        EXPECT_EQ(run.steps, c.steps);
    }
}

// A request the window cannot take (the year list holds other years than the caller's clock) is
// refused once the window is shown: the reason is said, the main window destroyed, and no --cancel
// needs to reach an instance that is ending.
TEST(ProgramRun, ARequestTheWindowCannotTakeEndsTheRunWithTwo) {
    // Uses the real clock, so that the year after the current one is one the year list does not
    // hold, whenever the test runs.
    const core::DateTime now = core::CurrentTime();
    const std::string nextYear = std::to_string(core::YearOf(now) + 1);
    const Outcome run = RunWith({"--at", nextYear + "-06-01 12:00:00", "--message"});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.steps, (std::vector<std::string>{"folder", "display", "reachable before loading", "load",
                                                   "created", "show window", kShowNotApplied, "destroy",
                                                   "unreachable", "display ends"}));
    ASSERT_EQ(run.shown.size(), 1u);
    // The one shown text is the NotApplied reason, the same text CommandErrorReason gives.
    EXPECT_EQ(run.shown[0], ui::CommandErrorReason(ui::CommandError::NotApplied));
}

}  // namespace
}  // namespace sim
