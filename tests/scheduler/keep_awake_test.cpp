// The request to keep the computer awake: one per schedule, from 启动 to the schedule's end, released
// exactly once however the schedule ends.
#include <functional>
#include <string>
#include <vector>

#include "tests/sim/program_fixture.h"

namespace sim {
namespace {

using KeepAwakeTest = ProgramTest;

// Each case runs a story from a fresh launch, then lets 30 more seconds pass so the 3 to 5 second
// targets come and go, and compares the whole request log. However the schedule ends, the log must
// show one keep awake followed by exactly one release awake.
TEST_F(KeepAwakeTest, EveryWayAScheduleEndsReleasesTheRequestOnce) {
    const struct {
        const char* name;
        std::function<void()> story;
        std::vector<std::string> requests;
    } cases[] = {
        {"the message task ran",
         [&] {
             ChooseMessageTask("m");
             StartCountdown(0, 0, 3);
         },
         {"keep awake", "box m", "release awake"}},
        {"the file ran",
         [&] {
             ASSERT_TRUE(sim().Click(C::单选框_运行文件));
             ASSERT_TRUE(sim().DropFiles("C:\\tool.exe"));
             StartCountdown(0, 0, 3);
         },
         {"keep awake", "launch C:\\tool.exe", "release awake"}},
        {"the shut-down was refused",
         [&] {
             sim().FailRequests(ServiceCall::Kind::SessionAction, 5);
             StartCountdown(0, 0, 3);
         },
         {"keep awake", "session 1", "box 关闭计算机失败：拒绝访问。", "release awake"}},
        {"中止",
         [&] {
             StartCountdown(0, 0, 30);
             sim().Advance(2000);
             ASSERT_TRUE(sim().Click(C::按钮_中止));
         },
         {"keep awake", "release awake"}},
        {"取消任务 in the warning",
         [&] {
             StartCountdown(0, 0, 30);
             sim().Advance(5000);
             ASSERT_TRUE(sim().Click(C::按钮_取消任务));
         },
         {"keep awake", "release awake"}},
        {"the program closed while pending",
         [&] {
             StartCountdown(0, 0, 30);
             sim().Advance(2000);
             sim().CloseProgram();
         },
         {"keep awake", "release awake"}},
        {"a target already past stays pending until 中止",
         [&] {
             // With the lists still at the start-up second the target is already past, so the
             // schedule stays pending and holds the request until 中止.
             ASSERT_TRUE(sim().Click(C::按钮_启动));
             sim().Advance(30000);
             ASSERT_TRUE(Pending());
             ASSERT_TRUE(sim().Click(C::按钮_中止));
         },
         {"keep awake", "release awake"}},
        // 中止 is disabled once the task has begun: the click inside the first wait is refused.
        {"中止 inside the task's first wait",
         [&] {
             ChooseMessageTask("m");
             StartCountdown(0, 0, 5);  // the target tick at 6001 ms
             sim().At(6101, [&] { ASSERT_FALSE(sim().Click(C::按钮_中止)); });
         },
         {"keep awake", "box m", "release awake"}},
        {"the program closed inside the task's first wait",
         [&] {
             ChooseMessageTask("m");
             StartCountdown(0, 0, 5);
             // Closing during the task's first wait releases the request at once, but the message
             // box still appears afterwards, so release awake comes before box m.
             sim().At(6101, [&] { sim().CloseProgram(); });
         },
         {"keep awake", "release awake", "box m"}},
        {"the target missed while the computer slept",
         [&] {
             ChooseMessageTask("m");
             StartCountdown(0, 0, 5);
             sim().Advance(2000);
             // Holding the thread 60 s carries the clock far past the 5 s target and beyond the
             // grace, so the task never runs, yet the request is still released.
             sim().Busy(60000);
             sim().Advance(2000);
         },
         {"keep awake", "release awake"}},
        {"started again after the task",
         [&] {
             ChooseMessageTask("m");
             StartCountdown(0, 0, 3);
             sim().Advance(10000);
             // A second start after the first schedule ended takes a fresh keep-awake request, so
             // the whole sequence appears twice.
             StartCountdown(0, 0, 3);
         },
         {"keep awake", "box m", "release awake", "keep awake", "box m", "release awake"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        c.story();
        sim().Advance(30000);
        // Cases that close the program leave the main window hidden instead of idle.
        EXPECT_TRUE(Idle() || !controls().Visible(C::MainWindow));
        // Closing an idle program must add no second release, which the exact request list checks.
        sim().CloseProgram();  // an idle program has nothing to release
        EXPECT_EQ(Requests(), c.requests);
    }
}

}  // namespace
}  // namespace sim
