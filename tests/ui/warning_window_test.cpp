// The warning window's rule for Esc: it dismisses the current warning, and the next schedule warns again.
#include "tests/sim/program_fixture.h"

namespace sim {
namespace {

using WarningWindowTest = ProgramTest;

TEST_F(WarningWindowTest, EscDismissesTheCurrentWarningAndTheNextScheduleWarnsAgain) {
    ChooseMessageTask("done");
    StartCountdown(0, 0, 5);
    sim().Advance(1000);
    ASSERT_TRUE(WarningShown());
    ASSERT_TRUE(sim().PressEscInWarning());
    EXPECT_FALSE(sim().windows.WindowExists(C::WarningWindow));

    // The countdown goes on and the task still runs at its second, with no warning window.
    sim().Advance(1000);
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(Line(), "3秒 执行任务");
    sim().Advance(4000);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_TRUE(Idle());

    // A new schedule loads the window again and warns.
    StartCountdown(0, 0, 5);
    EXPECT_TRUE(sim().windows.WindowExists(C::WarningWindow));
    EXPECT_FALSE(WarningShown());
    sim().Advance(1000);
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(Digits(), "4");
    EXPECT_EQ(sim().windows.loads, (std::vector<C>{C::WarningWindow, C::WarningWindow}));
}

TEST_F(WarningWindowTest, AWarningWindowThatWasNeverDismissedIsNotLoadedAgain) {
    StartCountdown(0, 0, 3);
    sim().Advance(1000);
    ASSERT_TRUE(WarningShown());
    ASSERT_TRUE(sim().Click(C::按钮_取消任务));
    EXPECT_FALSE(WarningShown());
    StartCountdown(0, 0, 3);
    EXPECT_EQ(sim().windows.loads, std::vector<C>{C::WarningWindow});
}

}  // namespace
}  // namespace sim
