// The handlers' steps in their order, seen through a log of every write and request.
#include "scheduler/schedule.h"
#include "tests/sim/program_fixture.h"
#include "tests/sim/write_log.h"
#include "ui/startup.h"

namespace sim {
namespace {

// An event sink that ignores creation, control events and dropped files, so nothing the simulated
// window sends reaches program code.
class NoHandlers final : public model::EventSink {
  public:
    void OnCreated() override {}
    void OnEvent(C, model::EventKind) override {}
    void OnFilesReceived(std::string_view) override {}
};

// The controls as the tables create them, with no handler behind them: only the handler under test runs.
class OrderTest : public ::testing::Test {
  protected:
    // Members are built in declaration order: log_ wraps sim_, and schedule_ gets log_ for both of
    // its first two parameters, so each write and request the schedule makes lands in log_.writes.
    OrderTest() : sim_(Moment(2011, 12, 27, 16, 56, 7)), log_(sim_), schedule_(log_, log_, sim_.variables) {
        // The sink is set before StartProgram so that the start-up events already go to
        // NoHandlers.
        sim_.SetSink(&none_);
        sim_.StartProgram();
    }
    NoHandlers none_;
    Simulation sim_;
    WriteLog log_;
    scheduler::Schedule schedule_;
};

TEST_F(OrderTest, StartThenStop) {
    sim_.controls.UserCheck(C::单选框_倒计时);
    schedule_.Start();
    // Start disables 启动 before enabling 中止. It starts the execution timer before writing the
    // target caption and starting the countdown timer, and asks to keep awake last.
    EXPECT_EQ(log_.writes, Writes({{"disable", C::按钮_启动},
                                   {"enable", C::按钮_中止},
                                   {"start", C::时钟_定时关机},
                                   {"caption", C::标签_关机时间},
                                   {"start", C::时钟_倒计时},
                                   {"keep awake", C::None}}));
    log_.writes.clear();
    schedule_.Stop();
    // Stop undoes Start: the buttons are swapped back and the warning hidden. The countdown timer
    // stops before the execution timer, then the countdown label is written and the release comes
    // last.
    EXPECT_EQ(log_.writes, Writes({{"disable", C::按钮_中止},
                                   {"enable", C::按钮_启动},
                                   {"hide", C::WarningWindow},
                                   {"stop", C::时钟_倒计时},
                                   {"stop", C::时钟_定时关机},
                                   {"caption", C::标签_倒计时显示},
                                   {"release awake", C::None}}));
}

TEST_F(OrderTest, ExecutionTickAtTheTarget) {
    sim_.controls.UserCheck(C::单选框_倒计时);
    sim_.controls.UserCheck(C::单选框_运行文件);
    sim_.controls.UserCheck(C::选择框_弹出信息框);
    sim_.controls.SetText(C::编辑框_秒, "3");
    schedule_.Start();
    log_.writes.clear();
    // Moving the clock 3 s puts this ExecutionTick at the target second set through 编辑框_秒.
    sim_.clock.Advance(3000);
    schedule_.ExecutionTick();
    // 中止 is disabled before anything runs, and the message box comes before the launch, each
    // between 200 ms waits. The end repeats Stop's steps but skips hiding the warning, which was
    // hidden earlier in the tick.
    EXPECT_EQ(log_.writes, Writes({{"disable", C::按钮_中止},
                                   {"hide", C::WarningWindow},
                                   {"wait 200", C::None},
                                   {"box", C::None},
                                   {"launch", C::None},
                                   {"wait 200", C::None},
                                   {"disable", C::按钮_中止},
                                   {"enable", C::按钮_启动},
                                   {"stop", C::时钟_倒计时},
                                   {"stop", C::时钟_定时关机},
                                   {"caption", C::标签_倒计时显示},
                                   {"release awake", C::None}}));
}

TEST_F(OrderTest, CreatedHandler) {
    // The created handler gets log_ for all three of its first parameters, so every write and
    // request it makes is recorded in order.
    ui::OnMainWindowCreated(log_, log_, log_, sim_.variables, schedule_);
    EXPECT_EQ(log_.writes, Writes({{"look", C::None},
                                   {"load", C::WarningWindow},
                                   {"stop", C::时钟_倒计时},
                                   {"stop", C::时钟_定时关机},
                                   {"select", C::组合框_年},
                                   {"select", C::组合框_月},
                                   {"select", C::组合框_日},
                                   {"select", C::组合框_时},
                                   {"select", C::组合框_分},
                                   {"select", C::组合框_秒},
                                   {"wait 1000", C::None},
                                   {"caption", C::标签_关机时间}}));
}

}  // namespace
}  // namespace sim
