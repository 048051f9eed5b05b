#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "tests/sim/simulation.h"

namespace sim {

using C = model::ControlId;

inline core::DateTime Moment(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                             int32_t second) {
    return *core::DateTimeFromFields(year, month, day, hour, minute, second);
}

// The program started on the simulated platform at 2011-12-27 16:56:07.500 (or another moment); after
// the start-up second the wall clock reads 16:56:08.501 and the clock ticks at .500 of every second.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { Launch(Moment(2011, 12, 27, 16, 56, 7)); }

    // `zone`: the local clock's time zone (UTC unless given).
    void Launch(core::DateTime start, const SimulatedZone& zone = {}) {
        simulation_ = std::make_unique<Simulation>(start, 500);
        simulation_->clock.zone = zone;
        simulation_->clock.SetWallClock(start, 500);
        simulation_->StartProgram();
    }
    Simulation& sim() { return *simulation_; }
    SimControls& controls() { return simulation_->controls; }

    // The user's steps.
    void StartCountdown(int32_t hours, int32_t minutes, int32_t seconds) {
        ASSERT_TRUE(sim().Click(C::单选框_倒计时));
        ASSERT_TRUE(sim().Type(C::编辑框_时, std::to_string(hours)));
        ASSERT_TRUE(sim().Type(C::编辑框_分, std::to_string(minutes)));
        ASSERT_TRUE(sim().Type(C::编辑框_秒, std::to_string(seconds)));
        ASSERT_TRUE(sim().Click(C::按钮_启动));
    }
    // The warning settings: the threshold list's item, set with its button (left as it is when
    // negative), and the item of the list that says whether to warn at all.
    void ChooseWarning(int32_t thresholdItem, int32_t promptItem) {
        if (thresholdItem >= 0) {
            ASSERT_TRUE(sim().Choose(C::组合框_倒计时提示, thresholdItem));
            ASSERT_TRUE(sim().Click(C::按钮_倒计时提示设置));
        }
        ASSERT_TRUE(sim().Choose(C::组合框_是否提示, promptItem));
    }
    void ChooseMessageTask(std::string_view message) {
        ASSERT_TRUE(sim().Click(C::单选框1));
        ASSERT_TRUE(sim().Click(C::选择框_弹出信息框));
        ASSERT_TRUE(sim().Type(C::编辑框_自定义信息框内容, message));
    }

    // What the user sees.
    core::Text Line() { return controls().Caption(C::标签_倒计时显示); }
    core::Text Digits() { return controls().Caption(C::标签_倒计时读秒); }
    bool WarningShown() { return controls().Visible(C::WarningWindow); }
    int Boxes() { return sim().Count(ServiceCall::Kind::MessageBox); }
    // The services asked for, beeps left out: "keep awake", "release awake", "session 1" (" unforced"
    // when not forced), "box <text>", "launch <command line>".
    std::vector<std::string> Requests() {
        std::vector<std::string> requests;
        for (const ServiceCall& call : sim().calls) {
            switch (call.kind) {
                case ServiceCall::Kind::SessionAction:
                    requests.push_back("session " + std::to_string(call.action) +
                                       (call.force ? "" : " unforced"));
                    break;
                case ServiceCall::Kind::MessageBox:
                    requests.push_back("box " + call.text);
                    break;
                case ServiceCall::Kind::Launch:
                    requests.push_back("launch " + call.text);
                    break;
                case ServiceCall::Kind::KeepAwake:
                    requests.push_back("keep awake");
                    break;
                case ServiceCall::Kind::ReleaseKeepAwake:
                    requests.push_back("release awake");
                    break;
                case ServiceCall::Kind::Beep:
                    break;
            }
        }
        return requests;
    }
    // The tasks carried out: the requests without the keep-awake pair.
    std::vector<std::string> Tasks() {
        std::vector<std::string> tasks;
        for (std::string& request : Requests()) {
            if (request != "keep awake" && request != "release awake") tasks.push_back(std::move(request));
        }
        return tasks;
    }
    int Beeps() { return sim().Count(ServiceCall::Kind::Beep); }
    bool Pending() {
        return controls().Disabled(C::按钮_启动) && !controls().Disabled(C::按钮_中止) &&
               controls().Period(C::时钟_定时关机) == 1000;
    }
    bool Idle() {
        return !controls().Disabled(C::按钮_启动) && controls().Disabled(C::按钮_中止) &&
               controls().Period(C::时钟_定时关机) == 0 && controls().Period(C::时钟_倒计时) == 0;
    }

  private:
    std::unique_ptr<Simulation> simulation_;
};

}  // namespace sim
