// What a screen reader is told to read during a countdown: the rule alone, then whole countdowns on
// the simulated platform.
#include <functional>
#include <vector>

#include "core/convert.h"
#include "scheduler/announcement_rule.h"
#include "scheduler/countdown_line.h"
#include "tests/sim/program_fixture.h"

namespace sim {
namespace {

TEST(CountdownAnnounced, SparseByRange) {
    const struct {
        int32_t secondsLeft;
        bool announced;
    } cases[] = {
        {7200, true}, {6600, true}, {4200, true}, {4140, false}, {3660, false}, {3601, false},
        {3600, true}, {3540, true}, {120, true},  {119, false},  {61, false},   {60, false},
        {59, false},  {31, false},  {30, true},   {29, false},   {11, false},   {10, true},
        {9, false},   {6, false},   {5, true},    {4, true},     {3, true},     {2, true},
        {1, true},    {0, false},   {-1, false},  {-600, false}, {-60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        EXPECT_EQ(scheduler::CountdownAnnounced(c.secondsLeft), c.announced);
    }
}

// One announcement: the countdown line ('L') or the warning's digits ('D'), with the seconds left.
struct Heard {
    char what;
    int32_t secondsLeft;
    friend bool operator==(const Heard& a, const Heard& b) {
        return a.what == b.what && a.secondsLeft == b.secondsLeft;
    }
    friend std::ostream& operator<<(std::ostream& out, const Heard& h) {
        return out << h.what << h.secondsLeft;
    }
};

Heard L(int32_t secondsLeft) {
    return {'L', secondsLeft};
}
Heard D(int32_t secondsLeft) {
    return {'D', secondsLeft};
}

// The line at every whole minute from `from` down to `to` seconds left.
std::vector<Heard> EveryMinute(int32_t from, int32_t to) {
    std::vector<Heard> heard;
    for (int32_t left = from; left >= to; left -= 60) heard.push_back(L(left));
    return heard;
}

std::vector<Heard> Join(std::initializer_list<std::vector<Heard>> parts) {
    std::vector<Heard> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

const std::vector<Heard> kLastSeconds = {L(30), L(10), L(5), L(4), L(3), L(2), L(1)};

class AnnouncementTest : public ProgramTest {
  protected:
    // Runs a countdown of `seconds` to its end (nothing to carry out) and returns what was heard, each
    // with the seconds left when it was announced; checks that each names what the control showed.
    std::vector<Heard> RunCountdown(int32_t seconds, const std::function<void(int32_t)>& eachTick = {}) {
        StartCountdown(0, 0, seconds);
        const core::DateTime target = sim().app().schedule().Target();
        for (int32_t left = seconds - 1; left >= 0; --left) {
            sim().Advance(1000);
            if (eachTick) eachTick(left);
        }
        return HeardSince(0, target);
    }

    std::vector<Heard> HeardSince(size_t first, core::DateTime target) {
        std::vector<Heard> heard;
        const auto& all = controls().Announcements();
        for (size_t i = first; i < all.size(); ++i) {
            const auto& a = all[i];
            const auto left = static_cast<int32_t>(
                core::TruncateToInt64(core::DateTimeDifference(target, a.at, core::TimeUnit::Second)));
            const bool line = a.id == C::标签_倒计时显示;
            EXPECT_TRUE(line || a.id == C::标签_倒计时读秒) << model::ControlName(a.id);
            EXPECT_EQ(a.caption, line ? scheduler::CountdownLine(left) : core::IntToText(left));
            heard.push_back({line ? 'L' : 'D', left});
        }
        return heard;
    }
};

TEST_F(AnnouncementTest, MomentsByCountdownAndSettings) {
    const struct {
        const char* name;
        int32_t seconds;           // the countdown typed
        int32_t thresholdItem;     // -1: keep the default 60
        int32_t promptItem;        // 0 "是", 1 "否"
        std::vector<Heard> heard;  // in order
    } cases[] = {
        {"70 s: the start, the warning at 59, the last seconds", 70, -1, 0,
         Join({{L(69), D(59)}, kLastSeconds})},
        {"70 s without warning", 70, -1, 1, Join({{L(69)}, kLastSeconds})},
        {"warning at 30 speaks for the line's 30",
         70,
         30,
         0,
         {L(69), D(30), L(10), L(5), L(4), L(3), L(2), L(1)}},
        {"3 s: the warning's digits speak for the start", 3, -1, 0, {D(2), L(1)}},
        {"125 s: whole minutes, no minute mark at 60", 125, -1, 0,
         Join({{L(124), L(120), D(59)}, kLastSeconds})},
        {"1 h 10 min 5 s: ten minutes above the hour, minutes below", 4205, -1, 1,
         Join({{L(4204), L(4200)}, EveryMinute(3600, 120), kLastSeconds})},
        {"2 h: the first line is a ten-minute mark", 7201, -1, 1,
         Join(
             {{L(7200), L(6600), L(6000), L(5400), L(4800), L(4200)}, EveryMinute(3600, 120), kLastSeconds})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        ChooseWarning(c.thresholdItem, c.promptItem);
        EXPECT_EQ(RunCountdown(c.seconds), c.heard);
    }
}

// A dismissed warning stays silent for the rest of the countdown (its window is gone, not appearing).
TEST_F(AnnouncementTest, EscInTheWarningAddsNothing) {
    const auto heard = RunCountdown(70, [&](int32_t left) {
        if (left == 50) {
            EXPECT_TRUE(sim().PressEscInWarning());
        }
    });
    EXPECT_EQ(heard, Join({{L(69), D(59)}, kLastSeconds}));
}

// Stopped and started again: the new schedule's first line is announced, the warning appears anew.
TEST_F(AnnouncementTest, EachStartIsAnnounced) {
    StartCountdown(0, 0, 70);
    sim().Advance(15000);  // 55 s left, the warning up since 59
    ASSERT_TRUE(sim().Click(C::按钮_中止));
    const size_t before = controls().Announcements().size();
    EXPECT_EQ(before, 2u);
    ASSERT_TRUE(sim().Click(C::按钮_启动));
    const core::DateTime target = sim().app().schedule().Target();
    sim().Advance(11000);
    EXPECT_EQ(HeardSince(before, target), (std::vector<Heard>{L(69), D(59)}));
}

}  // namespace
}  // namespace sim
