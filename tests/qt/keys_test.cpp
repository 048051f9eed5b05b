// The window-level keys: Esc closes either window (which destroys it, its handler hearing it first), and
// Enter does nothing at window level.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/system_window_requests.h"
#include "tests/qt/runtime_fixture.h"

namespace qt_tests {
namespace {

TEST_F(RuntimeTest, EscClosesTheWindowItIsPressedIn) {
    struct Case {
        ControlId control;
        ControlId window;
    };
    for (const Case& c : {Case{ControlId::按钮_取消任务, ControlId::WarningWindow},
                          Case{ControlId::组合框_秒, ControlId::MainWindow}}) {
        SCOPED_TRACE(model::ControlName(c.control).data());
        bool existedWhenHeard = false;
        sink.onEvent = [&](ControlId id, EventKind kind) {
            if (id == c.window && kind == EventKind::Destroyed)
                existedWhenHeard = runtime->Widget(c.window) != nullptr;
        };
        runtime->SetVisible(c.window, true);
        QTest::keyClick(runtime->Widget(c.control), Qt::Key_Escape);
        EXPECT_EQ(sink.Count(c.window, EventKind::Destroyed), 1);
        EXPECT_TRUE(existedWhenHeard);
        EXPECT_EQ(runtime->Widget(c.window), nullptr);
        EXPECT_EQ(runtime->Widget(c.control), nullptr);
        // Writes to a window that is gone change nothing and read as empty.
        runtime->SetVisible(c.window, true);
        runtime->SetCaption(c.control, "x");
        EXPECT_FALSE(runtime->Visible(c.window));
        EXPECT_EQ(runtime->Caption(c.control), "");
    }
    // A window that is gone can be loaded again, as a new schedule does with the warning window.
    EXPECT_NE(runtime->Load(ui::WarningWindowDescription()), nullptr);
    EXPECT_EQ(runtime->Caption(ControlId::标签_倒计时读秒), "55");
}

TEST_F(RuntimeTest, EnterPressesNothing) {
    runtime->SetVisible(ControlId::MainWindow, true);
    auto* start = qobject_cast<QPushButton*>(runtime->Widget(ControlId::按钮_启动));
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    QTest::keyClick(start, Qt::Key_Enter);
    QTest::keyClick(start, Qt::Key_Space);  // Space presses the focused button
    EXPECT_EQ(sink.Count(ControlId::按钮_启动, EventKind::Clicked), 1);
    EXPECT_NE(runtime->Widget(ControlId::MainWindow), nullptr);
}

// The destruction the main window's handler asks for happens when the loop takes the request.
TEST_F(RuntimeTest, ADestructionRequestIsQueued) {
    platform::qt::SystemWindowRequests windowRequests(*runtime);
    runtime->SetVisible(ControlId::WarningWindow, true);
    windowRequests.RequestDestroy(ControlId::WarningWindow);
    EXPECT_TRUE(windowRequests.WindowExists(ControlId::WarningWindow));
    QCoreApplication::processEvents();
    EXPECT_FALSE(windowRequests.WindowExists(ControlId::WarningWindow));
    EXPECT_EQ(sink.Count(ControlId::WarningWindow, EventKind::Destroyed), 1);
    windowRequests.RequestDestroy(ControlId::WarningWindow);  // harmless for a window that is gone
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.Count(ControlId::WarningWindow, EventKind::Destroyed), 1);
}

}  // namespace
}  // namespace qt_tests
