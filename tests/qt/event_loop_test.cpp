// Timers, the wait that processes events on a nested loop, and the message box's own loop: ticks and
// clicks run nested in a waiting handler, as on Windows.
#include "platform/qt/event_loop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/message_box.h"
#include "tests/qt/runtime_fixture.h"

namespace qt_tests {
namespace {

using platform::qt::WaitProcessingEvents;

// Stops the two schedule timers, so that only the clock (armed at the load, 1000 ms) ticks.
class EventLoopTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        runtime->SetPeriod(ControlId::时钟_倒计时, model::kTimerStop);
        runtime->SetPeriod(ControlId::时钟_定时关机, model::kTimerStop);
    }
};

TEST_F(EventLoopTest, TheStartUpWaitDispatchesTheClocksFirstTick) {
    QElapsedTimer clock;
    clock.start();
    WaitProcessingEvents(1000);
    EXPECT_GT(clock.elapsed(), 1000);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(sink.Count(ControlId::时钟1, EventKind::Tick), 1);
    EXPECT_EQ(sink.heard.size(), 1u);
}

TEST_F(EventLoopTest, AWaitOfNothingDispatchesNothing) {
    runtime->SetPeriod(ControlId::时钟1, model::kTimerStop);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    for (int32_t milliseconds : {0, -5}) {
        QElapsedTimer clock;
        clock.start();
        WaitProcessingEvents(milliseconds);
        EXPECT_LT(clock.elapsed(), 50);
    }
    EXPECT_FALSE(ran);
    WaitProcessingEvents(20);
    EXPECT_TRUE(ran);
}

// A handler that waits sees ticks of every timer nested inside it, its own included, and a click.
TEST_F(EventLoopTest, TicksAndClicksRunNestedInAWaitingHandler) {
    runtime->SetPeriod(ControlId::时钟1, model::kTimerStop);
    runtime->SetPeriod(ControlId::时钟_定时关机, 300);
    int depth = 0;
    int nestedOwnTicks = 0;
    bool clickedInside = false;
    sink.onEvent = [&](ControlId id, EventKind kind) {
        if (id == ControlId::按钮_中止) clickedInside = depth > 0;
        if (id != ControlId::时钟_定时关机 || kind != EventKind::Tick) return;
        if (depth > 0) {
            ++nestedOwnTicks;
            return;
        }
        ++depth;
        QTimer::singleShot(
            100, [&] { qobject_cast<QPushButton*>(runtime->Widget(ControlId::按钮_中止))->click(); });
        WaitProcessingEvents(700);
        --depth;
    };
    runtime->SetDisabled(ControlId::按钮_中止, false);
    WaitProcessingEvents(1150);
    // The first tick (at 300 ms) waits 700 ms: its own timer ticks twice inside it, nested.
    EXPECT_EQ(nestedOwnTicks, 2);
    EXPECT_TRUE(clickedInside);
}

TEST_F(EventLoopTest, ATimerThatFellBehindTicksOnceNotOncePerPeriod) {
    runtime->SetPeriod(ControlId::时钟1, 100);
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 550) {
    }
    WaitProcessingEvents(50);
    EXPECT_EQ(sink.Count(ControlId::时钟1, EventKind::Tick), 1);
}

TEST_F(EventLoopTest, RewritingTheSamePeriodKeepsTheTimersPhase) {
    runtime->SetPeriod(ControlId::时钟1, model::kTimerStop);
    runtime->SetPeriod(ControlId::时钟1, 400);
    WaitProcessingEvents(250);
    runtime->SetPeriod(ControlId::时钟1, 400);  // no restart: the tick is still due at 400
    WaitProcessingEvents(250);
    EXPECT_EQ(sink.Count(ControlId::时钟1, EventKind::Tick), 1);
    runtime->SetPeriod(ControlId::时钟1, 300);  // a new period: the next tick one period after the write
    WaitProcessingEvents(250);
    EXPECT_EQ(sink.Count(ControlId::时钟1, EventKind::Tick), 1);
    WaitProcessingEvents(100);
    EXPECT_EQ(sink.Count(ControlId::时钟1, EventKind::Tick), 2);
}

// The main loop's end, asked for during a wait, waits for the wait.
TEST_F(EventLoopTest, AQuitRequestDoesNotShortenAWait) {
    QTimer::singleShot(50, [] { platform::qt::RequestQuit(); });
    QElapsedTimer clock;
    clock.start();
    WaitProcessingEvents(400);
    EXPECT_GT(clock.elapsed(), 400);
}

// The box has the program's title, a plain-text message, one button, and its own loop keeps the
// timers ticking while every window of the program is blocked.
TEST_F(EventLoopTest, TheMessageBoxIsModalToTheProgramAndTicksGoOn) {
    runtime->SetVisible(ControlId::MainWindow, true);
    QString title, text;
    int buttons = 0;
    bool mainBlocked = false;
    // The clock ticks once a second from the window's load: the box stays open longer than a period, so
    // that at least one tick must arrive in its loop, however late the box came up.
    const int ticksBefore = sink.Count(ControlId::时钟1, EventKind::Tick);
    int ticksInBox = 0;
    QTimer::singleShot(1300, [&] {
        ticksInBox = sink.Count(ControlId::时钟1, EventKind::Tick) - ticksBefore;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        mainBlocked = QApplication::activeModalWidget() != runtime->Widget(ControlId::MainWindow) &&
                      box->isModal() && box->windowModality() == Qt::ApplicationModal;
        box->button(QMessageBox::Ok)->click();
    });
    platform::qt::ShowMessageBox(Gbk("运行文件失败：/tmp/a <b>\r\n权限不够"), Gbk("禾舟定时关机1.0"));
    EXPECT_EQ(title, QStringLiteral("禾舟定时关机1.0"));
    EXPECT_EQ(text, QStringLiteral("运行文件失败：/tmp/a <b>\n权限不够"));
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(mainBlocked);
    EXPECT_GE(ticksInBox, 1);
}

}  // namespace
}  // namespace qt_tests
