#include "runtime_fixture.h"

#include <commctrl.h>

#include <string_view>

#include "ui/integer_input.h"

namespace runtime_test {

double NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const double end = NowMs() + timeoutMs;
    for (;;) {
        platform::win32::ProcessPendingEvents();
        if (done()) return true;
        if (NowMs() > end) return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

bool HasThemedLook(HWND button) {
    // Only the version-6 button answers BCM_GETIDEALSIZE.
    SIZE ideal{};
    return SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != 0;
}

int RecordingSink::Count(ControlId id, EventKind kind) const {
    int count = 0;
    for (const Event& event : events) count += event.id == id && event.kind == kind;
    return count;
}

std::vector<double> RecordingSink::Ticks(ControlId timer, double sinceMs) const {
    std::vector<double> ticks;
    for (const Event& event : events) {
        if (event.id == timer && event.kind == EventKind::Tick && event.atMs > sinceMs)
            ticks.push_back(event.atMs);
    }
    return ticks;
}

namespace {

using K = model::ControlKind;
using C = ControlId;

constexpr C kMain = C::MainWindow;
constexpr C kWarning = C::WarningWindow;

constexpr std::string_view kMonths[] = {"1", "2", "3"};

// clang-format off
constexpr model::ControlDescription kMainControls[] = {
    {.id = C::按钮_启动, .kind = K::PushButton, .parent = kMain, .rect = {5, 5, 60, 24},
     .content = "start", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::组合框_年, .kind = K::DropDownList, .parent = kMain, .rect = {70, 5, 60, 20},
     .accessibleName = "年", .tabStop = true},
    {.id = C::组合框_月, .kind = K::EditableDropDown, .parent = kMain, .rect = {135, 5, 60, 20},
     .accessibleName = "月", .items = kMonths, .selected = 0, .tabStop = true,
     .event = EventKind::ItemChosen},
    {.id = C::编辑框_时, .kind = K::EditBox, .parent = kMain, .rect = {5, 40, 60, 20}, .content = "0",
     .accessibleName = "倒计时小时数", .tabStop = true, .input = &ui::kIntegerInput,
     .align = model::Align::Right},
    {.id = C::编辑框_分, .kind = K::EditBox, .parent = kMain, .rect = {70, 40, 60, 20},
     .disabled = true, .tabStop = true},
    {.id = C::单选框_倒计时, .kind = K::RadioButton, .parent = kMain, .rect = {5, 70, 80, 16},
     .content = "countdown", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::单选框_定时, .kind = K::RadioButton, .parent = kMain, .rect = {90, 70, 80, 16},
     .content = "moment", .checked = true, .tabStop = true, .event = EventKind::Clicked},
    {.id = C::按钮_中止, .kind = K::PushButton, .parent = kMain, .rect = {5, 100, 60, 24},
     .content = "stop", .visible = false, .tabStop = true},
    {.id = C::标签_当前时间, .kind = K::Label, .parent = kMain, .rect = {5, 130, 200, 16},
     .content = "label", .accessibleName = "剩余时间", .liveRegion = true,
     .textColor = model::kRed},
    {.id = C::时钟1, .kind = K::Timer, .parent = kMain, .rect = {0, 0, 32, 32}, .event = EventKind::Tick},
    {.id = C::时钟_倒计时, .kind = K::Timer, .parent = kMain, .rect = {0, 0, 32, 32},
     .event = EventKind::Tick},
    {.id = C::时钟_定时关机, .kind = K::Timer, .parent = kMain, .rect = {0, 0, 32, 32},
     .event = EventKind::Tick},
};

constexpr model::WindowDescription kMainWindow{
    .id = kMain, .title = "runtime test", .outerWidth = 300, .outerHeight = 220, .controls = kMainControls};

constexpr model::ControlDescription kWarningControls[] = {
    {.id = C::按钮_取消任务, .kind = K::PushButton, .parent = kWarning, .rect = {9, 96, 99, 32},
     .content = "cancel", .tabStop = true, .event = EventKind::Clicked},
    {.id = C::标签_倒计时读秒, .kind = K::Label, .parent = kWarning, .rect = {11, 3, 95, 75},
     .content = "55", .accessibleName = "剩余秒数", .liveRegion = true},
};

constexpr model::WindowDescription kWarningWindow{
    .id = kWarning, .outerWidth = 124, .outerHeight = 136,
    .titleBar = false, .topmost = true, .visible = false, .focusFirstStopOnShow = true,
    .controls = kWarningControls};
// clang-format on

}  // namespace

const model::WindowDescription& TestMainWindow() {
    return kMainWindow;
}

const model::WindowDescription& TestWarningWindow() {
    return kWarningWindow;
}

void RuntimeTest::SetUp() {
    runtime = std::make_unique<platform::win32::ProgramWindows>(GetModuleHandleW(nullptr));
    runtime->SetSink(&sink);
    main = runtime->Load(TestMainWindow());
    ASSERT_NE(main, nullptr);
    runtime->SetVisible(ControlId::MainWindow, true);
    PumpUntil([] { return false; }, 0);
}

void RuntimeTest::TearDown() {
    runtime.reset();
    // Drop whatever the windows left in the queue (a quit request included) for the next test.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

}  // namespace runtime_test
