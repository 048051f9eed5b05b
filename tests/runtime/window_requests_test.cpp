// Window-level requests: the themed look for later controls, loading and destroying the warning window.
#include <windows.h>

#include "platform/win32/system_window_requests.h"
#include "runtime_fixture.h"
#include "ui/window_tables.h"

namespace runtime_test {
namespace {

class WindowRequestsTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        requestsOwner = std::make_unique<platform::win32::SystemWindowRequests>(*runtime);
    }
    void TearDown() override {
        requestsOwner.reset();
        RuntimeTest::TearDown();
    }
    std::unique_ptr<platform::win32::SystemWindowRequests> requestsOwner;
    platform::win32::SystemWindowRequests& requests() { return *requestsOwner; }
};

TEST_F(WindowRequestsTest, ControlsCreatedAfterTheCustomLookGetItAndEarlierOnesKeepTheClassicLook) {
    requests().EnableCustomControlLook();
    requests().LoadWindow(ui::WarningWindowDescription());
    HWND cancel = Control(ControlId::按钮_取消任务);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(HasThemedLook(cancel));
    EXPECT_FALSE(HasThemedLook(Control(ControlId::按钮_启动)));
    EXPECT_FALSE(IsWindowVisible(runtime->Handle(ControlId::WarningWindow)));
    EXPECT_TRUE(requests().WindowExists(ControlId::WarningWindow));
}

TEST_F(WindowRequestsTest, DestroyRequestsAreQueuedAndHarmlessForAWindowThatIsGone) {
    requests().LoadWindow(ui::WarningWindowDescription());
    HWND warning = runtime->Handle(ControlId::WarningWindow);
    requests().RequestDestroy(ControlId::WarningWindow);
    EXPECT_TRUE(IsWindow(warning));  // queued, not done at once
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(warning); }, 2000));
    EXPECT_FALSE(requests().WindowExists(ControlId::WarningWindow));
    requests().RequestDestroy(ControlId::WarningWindow);
    platform::win32::ProcessPendingEvents();
    EXPECT_TRUE(IsWindow(main));
    EXPECT_FALSE(requests().AttachDropTarget(ControlId::标签_倒计时读秒));  // no such window now
}

}  // namespace
}  // namespace runtime_test
