// A loaded window's control windows are built when the thread next processes events, or at the first
// request that needs one. Until then the lists keep what is written to them in memory; no reader of
// the properties can tell the difference.
#include <windows.h>

#include <string>
#include <vector>

#include "model/window_identity.h"
#include "platform/win32/native_text.h"
#include "platform/win32/system_window_requests.h"
#include "runtime_fixture.h"
#include "ui/window_tables.h"

namespace runtime_test {
namespace {

// The window of a control, looked up as another program would: null while it is not built.
HWND ChildOf(HWND window, ControlId id) {
    return GetDlgItem(window, model::WindowIdOf(id));
}

struct Step {
    enum Kind { Add, Select, Clear } kind;
    const char* text;
    int32_t number;  // Add: the item's value; Select: the index written
};

struct Reads {
    int32_t selected;
    std::string text;
    std::string caption;
    bool operator==(const Reads&) const = default;
};

// Writes `steps` to `list` and reads it back after each one.
std::vector<Reads> WriteAndRead(platform::win32::ProgramWindows& runtime, ControlId list,
                                const std::vector<Step>& steps) {
    std::vector<Reads> reads{{runtime.SelectedItem(list), runtime.GetText(list), runtime.Caption(list)}};
    for (const Step& step : steps) {
        if (step.kind == Step::Add) runtime.AddItem(list, step.text, step.number);
        if (step.kind == Step::Select) runtime.SetSelectedItem(list, step.number);
        if (step.kind == Step::Clear) runtime.Clear(list);
        reads.push_back({runtime.SelectedItem(list), runtime.GetText(list), runtime.Caption(list)});
    }
    return reads;
}

std::wstring ItemText(HWND combo, int index) {
    std::wstring text(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

class DeferredBuildTest : public ::testing::Test {
  protected:
    void SetUp() override { Load(); }
    void TearDown() override {
        runtime.reset();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    void Load() {
        runtime.reset();
        runtime = std::make_unique<platform::win32::ProgramWindows>(GetModuleHandleW(nullptr));
        main = runtime->Load(TestMainWindow());
        ASSERT_NE(main, nullptr);
    }
    void Build() {
        PumpUntil([] { return false; }, 0);
    }

    std::unique_ptr<platform::win32::ProgramWindows> runtime;
    HWND main = nullptr;
};

TEST_F(DeferredBuildTest, ListsWrittenBeforeTheirWindowsExistReadAsBuiltListsDo) {
    using S = Step;
    // A drop-down list (no items at first) and an editable one (items "1" "2" "3", first selected).
    const std::vector<Step> scripts[] = {
        {{S::Add, "2026年", 2026}, {S::Add, "2027年", 2027}, {S::Select, "", 1}},
        {{S::Select, "", 4}, {S::Add, "a", 7}, {S::Add, "b", 0}, {S::Select, "", 9}, {S::Select, "", -1}},
        {{S::Clear, "", 0}, {S::Select, "", 0}, {S::Add, "x", 1}, {S::Select, "", 3}},
        {{S::Select, "", 2}},
        {{S::Add, "4", 4}, {S::Clear, "", 0}},
    };
    for (ControlId list : {ControlId::组合框_年, ControlId::组合框_月}) {
        for (const auto& steps : scripts) {
            SCOPED_TRACE(std::string(model::ControlName(list)) + ", script of " +
                         std::to_string(steps.size()));
            Build();
            const std::vector<Reads> built = WriteAndRead(*runtime, list, steps);
            Load();
            ASSERT_EQ(ChildOf(main, list), nullptr);
            EXPECT_EQ(WriteAndRead(*runtime, list, steps), built);
            ASSERT_EQ(ChildOf(main, list), nullptr);

            Build();
            HWND combo = ChildOf(main, list);
            ASSERT_NE(combo, nullptr);
            const Reads& last = built.back();
            EXPECT_EQ((Reads{runtime->SelectedItem(list), runtime->GetText(list), runtime->Caption(list)}),
                      last);
            EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), last.selected);
            // The items, with their values, are the ones written.
            std::vector<std::pair<std::wstring, LRESULT>> items;
            const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
            for (int i = 0; i < count; ++i)
                items.emplace_back(ItemText(combo, i), SendMessageW(combo, CB_GETITEMDATA, i, 0));
            std::vector<std::pair<std::wstring, LRESULT>> expected;
            if (list == ControlId::组合框_月) expected = {{L"1", 0}, {L"2", 0}, {L"3", 0}};
            for (const Step& step : steps) {
                if (step.kind == Step::Add)
                    expected.emplace_back(platform::win32::GbkToWide(step.text), step.number);
                if (step.kind == Step::Clear) expected.clear();
            }
            EXPECT_EQ(items, expected);
            Load();
        }
    }
}

TEST_F(DeferredBuildTest, ARequestThatNeedsAControlWindowBuildsTheWindowsControlsAtOnce) {
    EXPECT_EQ(ChildOf(main, ControlId::按钮_启动), nullptr);
    runtime->AddItem(ControlId::组合框_年, "2026年", 0);
    runtime->SetSelectedItem(ControlId::组合框_年, 0);
    runtime->SetCaption(ControlId::标签_当前时间, "now");
    HWND label = ChildOf(main, ControlId::标签_当前时间);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(platform::win32::WindowText(label), L"now");
    EXPECT_NE(ChildOf(main, ControlId::按钮_启动), nullptr);
    EXPECT_EQ(platform::win32::WindowText(ChildOf(main, ControlId::组合框_年)), L"2026年");
    // Showing needs them too.
    Load();
    runtime->SetVisible(ControlId::MainWindow, true);
    EXPECT_TRUE(IsWindowVisible(ChildOf(main, ControlId::按钮_启动)));
}

TEST_F(DeferredBuildTest, ControlsBuiltLaterLookAsTheyWouldHaveWhenTheirWindowWasLoaded) {
    platform::win32::SystemWindowRequests requests(*runtime);
    requests.EnableCustomControlLook();
    requests.LoadWindow(TestWarningWindow());
    EXPECT_EQ(ChildOf(main, ControlId::按钮_启动), nullptr);
    Build();
    HWND start = ChildOf(main, ControlId::按钮_启动);
    HWND cancel = runtime->Handle(ControlId::按钮_取消任务);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(HasThemedLook(start));
    EXPECT_TRUE(HasThemedLook(cancel));
    // A button made now, outside any window's build, still gets the look that is on.
    HWND later = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 10, 10, main, nullptr, nullptr, nullptr);
    EXPECT_TRUE(HasThemedLook(later));
    DestroyWindow(later);
}

}  // namespace
}  // namespace runtime_test
