// Another process's --cancel as a running instance answers it: 中止 pressed while a schedule is
// pending, refused (and the task carried on) once the target second's task has begun.
#include "ui/outside_stop.h"

#include <string>
#include <vector>

#include "tests/sim/program_fixture.h"
#include "ui/cancel_outcome.h"

namespace sim {
namespace {

using model::StopAnswer;

class OutsideStopTest : public ProgramTest {
  protected:
    StopAnswer Ask() { return ui::AnswerStopRequest(sim().app(), sim(), sim().controls); }
};

TEST_F(OutsideStopTest, StopsAPendingScheduleAndFindsNothingWhenIdle) {
    EXPECT_EQ(Ask(), StopAnswer::NothingPending);
    EXPECT_TRUE(Idle());
    ChooseMessageTask("m");
    StartCountdown(0, 0, 5);
    sim().Advance(1000);
    ASSERT_TRUE(Pending());
    EXPECT_EQ(Ask(), StopAnswer::Stopped);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Ask(), StopAnswer::NothingPending);
    sim().Advance(10000);
    EXPECT_EQ(Boxes(), 0);  // the stopped schedule never runs
}

// In the first wait, with the message box open, and in the wait after the launch: each stop from
// outside is refused, and the whole task (box, then the file) is carried out once.
TEST_F(OutsideStopTest, RefusesOnceTheTaskHasBegun) {
    ASSERT_TRUE(sim().Click(C::单选框_运行文件));
    ASSERT_TRUE(sim().DropFiles("C:\\tool.exe"));
    ASSERT_TRUE(sim().Click(C::选择框_弹出信息框));
    StartCountdown(0, 0, 5);  // the target tick at 6001 ms
    std::vector<StopAnswer> answers;
    sim().At(6101, [&] { answers.push_back(Ask()); });
    sim().SetMessageBoxUser([&](Simulation& s) {
        s.Advance(500);
        answers.push_back(Ask());
        // The box closes now; the launch comes next, then the second wait.
        s.At(s.clock.NowMs() + 100, [&] { answers.push_back(Ask()); });
    });
    sim().Advance(10000);
    EXPECT_EQ(answers,
              (std::vector<StopAnswer>{StopAnswer::Executing, StopAnswer::Executing, StopAnswer::Executing}));
    EXPECT_EQ(Tasks(), (std::vector<std::string>{"box 自定义信息框内容", "launch C:\\tool.exe"}));
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Ask(), StopAnswer::NothingPending);
}

TEST(CancelOutcomeTest, CountsStopsAndSaysWhyTheOthersWereNot) {
    struct Case {
        const char* name;
        std::vector<StopAnswer> answers;
        bool unreachable;
        int exitCode;
        std::string report;
    };
    for (const Case& c : {
             Case{"no instance", {}, false, 1, ""},
             Case{"nothing pending", {StopAnswer::NothingPending}, false, 1, ""},
             Case{"one stopped", {StopAnswer::NothingPending, StopAnswer::Stopped}, false, 0, ""},
             Case{"executing", {StopAnswer::Executing}, false, 1, "进程 7：任务已在执行，无法中止。\n"},
             Case{"busy", {StopAnswer::Busy}, false, 1, "进程 7：有对话框打开，未能按下“中止”。\n"},
             Case{"unreachable", {}, true, 1, "进程 9：无法联系该实例（拒绝访问。），未中止其任务。\n"},
             Case{"stopped beside an executing one",
                  {StopAnswer::Stopped, StopAnswer::Executing},
                  true,
                  0,
                  "进程 7：任务已在执行，无法中止。\n进程 9：无法联系该实例（拒绝访问。），未中止其任务。\n"},
         }) {
        SCOPED_TRACE(c.name);
        ui::CancelOutcome outcome;
        for (StopAnswer answer : c.answers) outcome.Add(7, answer);
        if (c.unreachable) outcome.AddUnreachable(9, "拒绝访问。");
        EXPECT_EQ(outcome.ExitCode(), c.exitCode);
        EXPECT_EQ(outcome.Report(), c.report);
    }
}

TEST(StopAnswerTest, TravelsAsANumberAndAsAWord) {
    for (StopAnswer answer :
         {StopAnswer::Stopped, StopAnswer::NothingPending, StopAnswer::Executing, StopAnswer::Busy}) {
        EXPECT_EQ(model::StopAnswerFromNumber(static_cast<int64_t>(answer)), answer);
        EXPECT_EQ(model::StopAnswerFromWord(model::StopAnswerWord(answer)), answer);
    }
    EXPECT_EQ(model::StopAnswerWord(StopAnswer::Executing), "executing");
    for (int64_t number : {0, 5, -1}) EXPECT_FALSE(model::StopAnswerFromNumber(number));
    EXPECT_FALSE(model::StopAnswerFromWord("true"));
}

}  // namespace
}  // namespace sim
