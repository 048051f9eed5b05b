// Schedules across the nights the local clock changes (New York, 2026): a countdown runs so many real
// seconds after 启动 and shows the local time that instant will have; a moment the clock skips is
// refused at 启动; a moment the clock shows twice runs at its first showing, once.
#include <optional>
#include <string>

#include "tests/sim/program_fixture.h"

namespace sim {
namespace {

// 2026-03-08: 02:00 EST becomes 03:00 EDT. 2026-11-01: 02:00 EDT becomes 01:00 EST.
class ClockChangeTest : public ProgramTest {
  protected:
    void LaunchInNewYork(core::DateTime start) {
        Launch(start, NewYork2026());
        ChooseMessageTask("m");
        sim().SetMessageBoxUser([this](Simulation& s) {
            boxAt_ = s.clock.CurrentInstant();
            s.Advance(1000);
        });
    }
    void StartAt(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
        ASSERT_TRUE(sim().Click(C::单选框_定时));
        ASSERT_TRUE(sim().Choose(C::组合框_年, year - 2026));
        ASSERT_TRUE(sim().Choose(C::组合框_月, month - 1));
        ASSERT_TRUE(sim().Choose(C::组合框_日, day - 1));
        ASSERT_TRUE(sim().Choose(C::组合框_时, hour));
        ASSERT_TRUE(sim().Choose(C::组合框_分, minute));
        ASSERT_TRUE(sim().Choose(C::组合框_秒, second));
        ASSERT_TRUE(sim().Click(C::按钮_启动));
    }
    // The real seconds from 启动 to the task's message box; nullopt when it never came.
    std::optional<int64_t> SecondsToTask(core::Instant started, int64_t waitMs) {
        sim().Advance(waitMs);
        if (!boxAt_) return std::nullopt;
        return *boxAt_ - started;
    }

    std::optional<core::Instant> boxAt_;
};

TEST_F(ClockChangeTest, ACountdownRunsInRealSecondsAndShowsTheLocalTimeOfItsInstant) {
    const struct {
        const char* name;
        core::DateTime start;  // the local clock at 启动, .500 into the second
        const char* targetLine;
        const char* lineAfterStart;
    } cases[] = {
        {"an ordinary day", Moment(2026, 6, 1, 12, 0, 0), "设定操作时间：2026年6月1日13时0分1秒",
         "59分59秒 执行任务"},
        {"over the spring gap", Moment(2026, 3, 8, 1, 30, 0), "设定操作时间：2026年3月8日3时30分1秒",
         "59分59秒 执行任务"},
        {"over the hour shown twice", Moment(2026, 11, 1, 1, 30, 0), "设定操作时间：2026年11月1日1时30分1秒",
         "59分59秒 执行任务"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchInNewYork(c.start);  // the start-up takes a second
        boxAt_.reset();
        const core::Instant started = sim().clock.CurrentInstant();
        StartCountdown(1, 0, 0);
        EXPECT_EQ(controls().Caption(C::标签_关机时间), c.targetLine);
        sim().Advance(1000);
        EXPECT_EQ(Line(), c.lineAfterStart);
        EXPECT_EQ(SecondsToTask(started, 3600 * 1000 + 5000), 3600);
        EXPECT_EQ(Boxes(), 1);
        EXPECT_TRUE(Idle());
    }
}

TEST_F(ClockChangeTest, AMomentRunsAtItsFirstShowingOrIsRefusedWhenTheClockSkipsIt) {
    const struct {
        const char* name;
        core::DateTime start;
        bool secondShowing;    // the start's local time is the second time the clock shows it
        int32_t hour, minute;  // the moment picked on the start's day, second 0
        std::optional<int64_t> secondsToTask;
        const char* targetLine;
    } cases[] = {
        {"an ordinary day", Moment(2026, 6, 1, 12, 0, 0), false, 12, 30, 1799,
         "设定操作时间：2026年6月1日12时30分"},
        // From 01:00 EDT to 01:30 EDT.
        {"the hour shown twice, before both", Moment(2026, 11, 1, 1, 0, 0), false, 1, 30, 1799,
         "设定操作时间：2026年11月1日1时30分"},
        // At 01:45 EST the first 01:50 has passed and the second is still to come.
        {"the hour shown twice, between them", Moment(2026, 11, 1, 1, 45, 0), true, 1, 50, 298,
         "设定操作时间：2026年11月1日1时50分"},
        {"after the gap", Moment(2026, 3, 8, 1, 30, 0), false, 3, 0, 1799, "设定操作时间：2026年3月8日3时"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchInNewYork(c.start);
        boxAt_.reset();
        if (c.secondShowing) {
            sim().clock.SetInstant(sim().clock.CurrentInstant() + 3600, sim().clock.MillisecondsIntoSecond());
            sim().Advance(1000);
        }
        const core::Instant started = sim().clock.CurrentInstant();
        StartAt(core::YearOf(c.start), core::MonthOf(c.start), core::DayOf(c.start), c.hour, c.minute, 0);
        EXPECT_EQ(controls().Caption(C::标签_关机时间), c.targetLine);
        EXPECT_EQ(SecondsToTask(started, 2 * 3600 * 1000), c.secondsToTask);
        EXPECT_EQ(Boxes(), 1);  // once, though the local clock shows the moment again
        EXPECT_TRUE(Idle());
    }
}

TEST_F(ClockChangeTest, AMomentTheClockSkipsIsRefusedAtStart) {
    LaunchInNewYork(Moment(2026, 3, 8, 1, 30, 0));
    const core::Text lineBefore = controls().Caption(C::标签_关机时间);
    StartAt(2026, 3, 8, 2, 30, 0);
    ASSERT_EQ(Boxes(), 1);
    EXPECT_EQ(sim().Last(ServiceCall::Kind::MessageBox)->text,
              "本地时间中没有这一时刻（时钟拨快时跳过的时间），任务没有启动。");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(controls().Caption(C::标签_关机时间), lineBefore);
    EXPECT_EQ(
        Requests(),
        (std::vector<std::string>{"box 本地时间中没有这一时刻（时钟拨快时跳过的时间），任务没有启动。"}));
    sim().Advance(2 * 3600 * 1000);
    EXPECT_EQ(Boxes(), 1);
}

}  // namespace
}  // namespace sim
