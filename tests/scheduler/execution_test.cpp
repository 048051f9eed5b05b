#include <string>
#include <vector>

#include "core/convert.h"
#include "tests/sim/program_fixture.h"

namespace sim {
namespace {

class ExecutionTest : public ProgramTest {
  protected:
    core::DateTime Target() { return sim().app().schedule().Target(); }
};

// Both modes aim at 16:56:13, five seconds after the start at 16:56:08.
TEST_F(ExecutionTest, BothModesCarryOutTheTaskAtTheTargetSecondThenIdle) {
    for (bool countdown : {true, false}) {
        SCOPED_TRACE(countdown ? "countdown" : "absolute");
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        ChooseMessageTask("下班了");
        if (countdown) {
            StartCountdown(0, 0, 5);
        } else {
            ASSERT_TRUE(sim().Choose(C::组合框_秒, 13));
            ASSERT_TRUE(sim().Click(C::按钮_启动));
        }
        sim().Advance(4000);
        EXPECT_EQ(Boxes(), 0);
        EXPECT_TRUE(WarningShown());
        sim().Advance(1000);
        ASSERT_EQ(Boxes(), 1);
        const ServiceCall& box = *sim().Last(ServiceCall::Kind::MessageBox);
        EXPECT_EQ(box.text, "下班了");
        EXPECT_EQ(box.caption, "禾舟定时关机1.0");
        EXPECT_TRUE(core::SameSecond(box.at, Moment(2011, 12, 27, 16, 56, 13)));
        EXPECT_FALSE(WarningShown());
        EXPECT_TRUE(Idle());
        EXPECT_EQ(Line(), "");
        sim().Advance(10000);
        EXPECT_EQ(Boxes(), 1);
    }
}

TEST_F(ExecutionTest, ChosenActionsInOrder) {
    const struct {
        const char* name;
        std::vector<C> clicks;
        const char* dropped;  // a file dropped on the path box after the clicks, or null
        std::vector<std::string> tasks;
    } cases[] = {
        {"shut down", {}, nullptr, {"session 1"}},
        {"restart", {C::单选框_重启计算机}, nullptr, {"session 2"}},
        {"log off", {C::单选框_注销计算机}, nullptr, {"session 3"}},
        {"run file", {C::单选框_运行文件}, "C:\\tool.exe", {"launch C:\\tool.exe"}},
        {"message then file",
         {C::单选框_运行文件, C::选择框_弹出信息框},
         "C:\\tool.exe",
         {"box 自定义信息框内容", "launch C:\\tool.exe"}},
        {"message only, unchecked", {C::单选框1}, nullptr, {}},
        {"shut down keeps the check mark",
         {C::单选框1, C::选择框_弹出信息框, C::单选框_关闭计算机},
         nullptr,
         {"session 1", "box 自定义信息框内容"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        for (C click : c.clicks) ASSERT_TRUE(sim().Click(click));
        if (c.dropped != nullptr) {
            ASSERT_TRUE(sim().DropFiles(c.dropped));
        }
        StartCountdown(0, 0, 3);
        sim().Advance(10000);
        EXPECT_EQ(Tasks(), c.tasks);
        EXPECT_TRUE(Idle());
    }
}

// A refused request or a failed launch is said in a box of its own, at the target second, before the
// schedule returns to idle; an accepted one shows nothing.
TEST_F(ExecutionTest, FailuresAreSaidInTheSystemsWordsThenIdle) {
    using K = ServiceCall::Kind;
    const struct {
        const char* name;
        std::vector<C> clicks;
        const char* dropped;  // a file dropped on the path box after the clicks, or null
        K failing;
        uint32_t errorCode;  // 0: the request succeeds
        std::vector<std::string> tasks;
    } cases[] = {
        {"shut-down accepted", {}, nullptr, K::SessionAction, 0, {"session 1"}},
        {"shut-down without the privilege",
         {},
         nullptr,
         K::SessionAction,
         1300,
         {"session 1", "box 关闭计算机失败：并非所有被引用的特权或组都分配给呼叫方。"}},
        {"restart refused",
         {C::单选框_重启计算机},
         nullptr,
         K::SessionAction,
         5,
         {"session 2", "box 重启计算机失败：拒绝访问。"}},
        {"log-off refused with a code the system has no text for",
         {C::单选框_注销计算机},
         nullptr,
         K::SessionAction,
         1190,
         {"session 3", "box 注销计算机失败：错误代码 1190"}},
        {"file started",
         {C::单选框_运行文件},
         "C:\\工具\\tool.exe",
         K::Launch,
         0,
         {"launch C:\\工具\\tool.exe"}},
        {"file gone",
         {C::单选框_运行文件},
         "C:\\工具\\tool.exe",
         K::Launch,
         2,
         {"launch C:\\工具\\tool.exe", "box 运行文件失败：C:\\工具\\tool.exe\r\n系统找不到指定的文件。"}},
        {"two files dropped",
         {C::单选框_运行文件},
         "C:\\a.exe\r\nC:\\b.exe\r\n",
         K::Launch,
         2,
         {"launch C:\\a.exe\r\nC:\\b.exe\r\n",
          "box 运行文件失败：C:\\a.exe\r\nC:\\b.exe\r\n系统找不到指定的文件。"}},
        {"nothing dropped: the box's hint is no program",
         {C::单选框_运行文件},
         nullptr,
         K::Launch,
         2,
         {"launch 将要运行的文件拖拽到此处获得文件路径",
          "box 运行文件失败：将要运行的文件拖拽到此处获得文件路径\r\n系统找不到指定的文件。"}},
        {"a document: the system's text names it",
         {C::单选框_运行文件},
         "D:\\说明 %1.txt",
         K::Launch,
         193,
         {"launch D:\\说明 %1.txt",
          "box 运行文件失败：D:\\说明 %1.txt\r\nD:\\说明 %1.txt 不是有效的 Win32 应用程序。"}},
        {"message, then access to the file denied",
         {C::单选框_运行文件, C::选择框_弹出信息框},
         "C:\\tool.exe",
         K::Launch,
         5,
         {"box 自定义信息框内容", "launch C:\\tool.exe", "box 运行文件失败：C:\\tool.exe\r\n拒绝访问。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        for (C click : c.clicks) ASSERT_TRUE(sim().Click(click));
        if (c.dropped != nullptr) {
            ASSERT_TRUE(sim().DropFiles(c.dropped));
        }
        sim().FailRequests(c.failing, c.errorCode);
        StartCountdown(0, 0, 3);
        sim().Advance(20000);
        EXPECT_EQ(Tasks(), c.tasks);
        // The first box comes in the target second.
        bool firstBox = true;
        for (const ServiceCall& call : sim().calls) {
            if (call.kind != K::MessageBox) continue;
            EXPECT_EQ(call.caption, "禾舟定时关机1.0");
            if (firstBox) {
                EXPECT_TRUE(core::SameSecond(call.at, Moment(2011, 12, 27, 16, 56, 11)));
            }
            firstBox = false;
        }
        EXPECT_TRUE(Idle());
        EXPECT_FALSE(WarningShown());
    }
}

// Stop pressed during the first wait of the target second comes too late to prevent the task.
// From the target second's execution on 中止 is disabled: a stop then would change nothing, and the
// window must not look stopped while the task goes on.
TEST_F(ExecutionTest, StopCannotBePressedOnceTheTaskHasBegun) {
    ChooseMessageTask("m");
    StartCountdown(0, 0, 5);  // execution ticks at 2001, 3001, ... ms; the target tick at 6001
    bool stopped = true;
    bool disabledInWait = false;
    sim().At(6101, [&] {
        disabledInWait = controls().Disabled(C::按钮_中止) && controls().Disabled(C::按钮_启动);
        stopped = sim().Click(C::按钮_中止);
    });
    bool disabledInBox = false;
    sim().SetMessageBoxUser([&](Simulation& s) {
        disabledInBox = s.controls.Disabled(C::按钮_中止);
        s.Advance(1000);
    });
    sim().Advance(10000);
    EXPECT_TRUE(disabledInWait);
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(disabledInBox);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_TRUE(Idle());
}

// The message box's loop goes on dispatching ticks: the clock keeps running, and execution ticks
// within the late-tick grace do not carry the task out again.
TEST_F(ExecutionTest, TicksNestedInTheMessageBoxRunTheTaskOnce) {
    ChooseMessageTask("m");
    StartCountdown(0, 0, 3);
    std::vector<core::Text> clockLines;
    bool clickedDuringBox = true;
    sim().SetMessageBoxUser([&](Simulation& s) {
        for (int i = 0; i < 5; ++i) {
            s.Advance(1000);
            clockLines.push_back(s.controls.Caption(C::标签_当前时间));
        }
        clickedDuringBox = s.Click(C::按钮_中止);  // task-modal: the main window takes no input
    });
    sim().Advance(12000);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_FALSE(clickedDuringBox);
    ASSERT_EQ(clockLines.size(), 5u);
    EXPECT_EQ(clockLines.front(), "当前电脑时间：2011年12月27日16时56分12秒");
    EXPECT_EQ(clockLines.back(), "当前电脑时间：2011年12月27日16时56分16秒");
    EXPECT_TRUE(Idle());
}

// Execution ticks at 16:56:10.990, 16:56:12.006: none in the target second 16:56:11.
TEST_F(ExecutionTest, TickThatMissesTheTargetSecondRunsTheTaskOneSecondLate) {
    ChooseMessageTask("m");
    sim().controls.SetJitter([](C timer) { return timer == C::时钟_定时关机 ? 16 : 0; });
    sim().Advance(2489);  // 16:56:10.990
    StartCountdown(0, 0, 1);
    sim().Advance(5000);
    ASSERT_EQ(Boxes(), 1);
    EXPECT_TRUE(
        core::SameSecond(sim().Last(ServiceCall::Kind::MessageBox)->at, Moment(2011, 12, 27, 16, 56, 12)));
    EXPECT_TRUE(Idle());
}

TEST_F(ExecutionTest, BusyThreadAcrossTheTargetRunsLateWithinTheGraceOnly) {
    const struct {
        const char* name;
        int64_t busyMs;
        int boxes;
    } cases[] = {
        {"held 2.5 s (a launch and more)", 2500, 1},
        {"asleep 6 s", 6000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        ChooseMessageTask("m");
        StartCountdown(0, 0, 3);  // target 16:56:11, ticks at .501
        sim().Advance(2000);      // 16:56:10.501, one second left
        sim().Busy(c.busyMs);
        sim().Advance(20000);
        EXPECT_EQ(Boxes(), c.boxes);
        EXPECT_TRUE(Idle());  // a missed target is not left pending
        EXPECT_EQ(Line(), c.boxes == 0 ? "任务未执行" : "");
    }
}

// A target passed by more than the grace: the task is not carried out late, and the window says so
// instead of showing a schedule that will never run; --cancel then finds nothing pending.
TEST_F(ExecutionTest, MissedTargetReturnsToIdleAndSaysSo) {
    ChooseMessageTask("m");
    StartCountdown(0, 0, 10);  // target 16:56:18
    sim().Advance(6000);
    ASSERT_TRUE(WarningShown());
    sim().Busy(30000);  // the computer asleep across the target
    sim().Advance(1000);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(controls().Caption(C::标签_关机时间), "已错过：2011年12月27日16时56分18秒");
    EXPECT_EQ(Line(), "任务未执行");
    ASSERT_FALSE(controls().Announcements().empty());
    EXPECT_EQ(controls().Announcements().back().id, C::标签_倒计时显示);
    EXPECT_EQ(controls().Announcements().back().caption, "任务未执行");
    sim().Advance(10000);
    EXPECT_EQ(Boxes(), 0);
    // The next start counts down as usual.
    StartCountdown(0, 0, 3);
    sim().Advance(1000);
    EXPECT_EQ(Line(), "2秒 执行任务");
}

TEST_F(ExecutionTest, ClockSetBackOrAheadRunsTheTaskOnceOrNever) {
    ChooseMessageTask("m");
    StartCountdown(0, 0, 30);  // target 16:56:38
    sim().Advance(5000);
    auto shiftClock = [&](int32_t seconds) {
        sim().clock.SetWallClock(
            core::AddToDateTime(sim().clock.CurrentTime(), core::TimeUnit::Second, seconds),
            sim().clock.MillisecondsIntoSecond());
    };
    shiftClock(-60);  // set back before the target: 85 s are left now
    sim().Advance(1000);
    EXPECT_EQ(Line(), "1分24秒 执行任务");
    sim().Advance(85000);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_TRUE(Idle());
    shiftClock(-20);  // after the run the schedule is idle: the target second coming again runs nothing
    sim().Advance(30000);
    EXPECT_EQ(Boxes(), 1);
    StartCountdown(0, 0, 30);
    sim().Advance(5000);
    shiftClock(60);  // past the target by far more than the grace: missed, never run late
    sim().Advance(2000);
    EXPECT_TRUE(Idle());
    shiftClock(-60);  // the target second coming again finds the schedule ended
    sim().Advance(40000);
    EXPECT_EQ(Boxes(), 1);
}

// The lists still show the start-up second: the target is already past when start is pressed.
TEST_F(ExecutionTest, TargetInThePastIsNeverCarriedOutAndStaysPending) {
    ChooseMessageTask("m");
    ASSERT_TRUE(sim().Click(C::按钮_启动));
    EXPECT_EQ(controls().Caption(C::标签_关机时间), "设定操作时间：2011年12月27日16时56分7秒");
    sim().Advance(30000);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(Line(), "");
    EXPECT_TRUE(Pending());
    EXPECT_EQ(controls().Period(C::时钟_倒计时), 0);
}

TEST_F(ExecutionTest, CountdownOfZeroIsNeverCarriedOut) {
    ChooseMessageTask("m");
    StartCountdown(0, 0, 0);
    sim().Advance(30000);
    EXPECT_EQ(Boxes(), 0);
    EXPECT_TRUE(Pending());
}

}  // namespace
}  // namespace sim
