#include "ui/command_line_apply.h"

#include <string>
#include <vector>

#include "core/datetime_text.h"
#include "tests/sim/program_fixture.h"

namespace sim {
namespace {

using ui::CommandError;

// The program starts at 2011-12-27 16:56:07 (the year list holds 2011 and 2012); the arguments are
// read with that year list and applied once the window is shown, as the entry does.
class CommandLineApplyTest : public ProgramTest {
  protected:
    CommandError Apply(const std::vector<std::string>& args) {
        std::vector<ui::CommandArgument> views;
        for (const std::string& arg : args) views.push_back({arg, true});
        const ui::CommandLine parsed = ui::ParseCommandLine(
            views, {.windowsSpellings = true, .firstYear = 2011, .now = sim().clock.CurrentInstant()});
        if (parsed.error != CommandError::None) return parsed.error;
        return ui::ApplyCommandRequest(parsed.request, sim(), controls());
    }
};

TEST_F(CommandLineApplyTest, CountdownMessageWithItsWarningLeadRunsAsIfClicked) {
    ASSERT_EQ(Apply({"--in", "0:00:12", "--message", "--text", "你好", "--warn", "5"}), CommandError::None);
    EXPECT_TRUE(Pending());
    EXPECT_EQ(sim().variables.warningThreshold, 5);
    EXPECT_EQ(controls().GetText(C::编辑框_时), "0");
    EXPECT_EQ(controls().GetText(C::编辑框_秒), "12");
    int warnedAt = -1;
    for (int second = 1; second <= 11 && warnedAt < 0; ++second) {
        sim().Advance(1000);
        if (WarningShown()) warnedAt = 12 - second;
    }
    EXPECT_EQ(warnedAt, 5);
    EXPECT_EQ(Digits(), "5");
    sim().Advance(6000);
    EXPECT_EQ(Tasks(), std::vector<std::string>{"box 你好"});
    EXPECT_TRUE(
        core::SameSecond(sim().Last(ServiceCall::Kind::MessageBox)->at, Moment(2011, 12, 27, 16, 56, 20)));
    EXPECT_EQ(Beeps(), 5);
    EXPECT_TRUE(Idle());
}

TEST_F(CommandLineApplyTest, MomentsAreChosenInTheListsAndStarted) {
    const struct {
        const char* at;
        core::DateTime moment;
    } cases[] = {
        {"2011-12-27 16:57:08", Moment(2011, 12, 27, 16, 57, 8)},  // a minute ahead
        {"2012-02-29 00:00:00", Moment(2012, 2, 29, 0, 0, 0)},     // the day list rebuilt for next year
        {"2012-12-31 23:59:59", Moment(2012, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        ASSERT_TRUE(sim().Click(C::单选框_倒计时));  // the arguments choose the mode themselves
        ASSERT_EQ(Apply({"/at", c.at, "/s"}), CommandError::None);
        EXPECT_TRUE(Pending());
        EXPECT_TRUE(controls().Checked(C::单选框_定时));
        EXPECT_EQ(controls().Caption(C::标签_关机时间), "设定操作时间：" + core::DateTimeToText(c.moment));
    }
    // The first one, run to its second (the session request is simulated).
    Launch(Moment(2011, 12, 27, 16, 56, 7));
    ASSERT_EQ(Apply({"/at", "2011-12-27 16:57:08", "/s"}), CommandError::None);
    sim().Advance(59000);
    EXPECT_TRUE(Tasks().empty());
    sim().Advance(1000);
    EXPECT_EQ(Tasks(), std::vector<std::string>{"session 1"});
}

TEST_F(CommandLineApplyTest, TextAndPathReachTheirBoxesForEveryTask) {
    // "运行" in GBK, a space, and a character whose trail byte is '\'.
    const std::string path = "C:\\\xD4\xCB\xD0\xD0 \x95\x5C.exe";
    const struct {
        const char* name;
        std::vector<std::string> args;
        C checkedTask;
        std::vector<std::string> tasks;
    } cases[] = {
        {"shut down, with a text", {"/s", "/c", "hi"}, C::单选框_关闭计算机, {"session 1", "box hi"}},
        {"restart", {"/r", "/c", "hi"}, C::单选框_重启计算机, {"session 2", "box hi"}},
        {"log off, text after the task", {"/c", "hi", "/l"}, C::单选框_注销计算机, {"session 3", "box hi"}},
        {"run a file", {"/run", path}, C::单选框_运行文件, {"launch " + path}},
        {"run a file with a message",
         {"/c", "", "/run", path},
         C::单选框_运行文件,
         {"box ", "launch " + path}},
        {"message only", {"/message", "/c", "hi"}, C::单选框1, {"box hi"}},
        {"message only without text", {"/message"}, C::单选框1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Launch(Moment(2011, 12, 27, 16, 56, 7));
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"/t", "3"});
        ASSERT_EQ(Apply(args), CommandError::None);
        EXPECT_TRUE(controls().Checked(c.checkedTask));
        sim().Advance(4000);
        EXPECT_EQ(Tasks(), c.tasks);
    }
}

TEST_F(CommandLineApplyTest, WarningSettingsWithoutATimeStartNothing) {
    ASSERT_EQ(Apply({"--no-warn", "--restart"}), CommandError::None);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(controls().SelectedItem(C::组合框_是否提示), 1);
    ASSERT_TRUE(sim().Click(C::按钮_启动));  // the user starts it later: no warning comes
    sim().Advance(120000);
    EXPECT_EQ(Beeps(), 0);
    EXPECT_FALSE(WarningShown());

    Launch(Moment(2011, 12, 27, 16, 56, 7));
    ASSERT_EQ(Apply({"--warn", "60"}), CommandError::None);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(sim().variables.warningThreshold, 60);
    EXPECT_EQ(controls().GetText(C::组合框_倒计时提示), "60秒");
}

TEST_F(CommandLineApplyTest, AStepOutOfReachStopsBeforeStart) {
    // The year list moved on (the arguments were read against another year): the year is not there.
    ui::CommandRequest request;
    request.time = ui::CommandTime::At;
    request.year = 2013;
    request.month = 1;
    request.day = 1;
    EXPECT_EQ(ui::ApplyCommandRequest(request, sim(), controls()), CommandError::NotApplied);
    EXPECT_TRUE(Idle());

    // While a task's message box is open the windows take no input, so nothing is clicked.
    ChooseMessageTask("x");
    StartCountdown(0, 0, 2);
    bool applied = true;
    sim().SetMessageBoxUser([&](Simulation&) { applied = Apply({"/no-warn"}) == CommandError::None; });
    sim().Advance(3000);
    EXPECT_FALSE(applied);
    EXPECT_EQ(controls().SelectedItem(C::组合框_是否提示), 0);
}

}  // namespace
}  // namespace sim
