// What assistive technology reads from the real controls: accessible names and roles, live-region
// signals, and the colours of a high-contrast theme.
#include <ole2.h>
#include <oleacc.h>

#include <string>

#include "platform/win32/draw_colors.h"
#include "runtime_fixture.h"
#include "tests/helpers/accessible_client.h"

namespace runtime_test {
namespace {

using accessible_client::ClientObject;
using accessible_client::RoleOf;
using accessible_client::Self;
using accessible_client::StandardRole;

// The name, or "<failed 0x...>".
std::wstring NameOf(IAccessible* object) {
    std::wstring text;
    HRESULT result = S_OK;
    if (!accessible_client::ReadName(object, &text, &result))
        return L"<failed " + std::to_wstring(static_cast<unsigned long>(result)) + L">";
    return text;
}

std::string Utf8(const std::wstring& text) {
    std::string bytes(text.size() * 3 + 1, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                           bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return bytes;
}

// COM as the program has it, from before the windows are built.
class AccessibilityTest : public RuntimeTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        RuntimeTest::SetUp();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        OleUninitialize();
    }
};

// Only the name is the table's: the role and everything else stay the standard object's.
TEST_F(AccessibilityTest, ClientsReadTheTableNamesWithTheStandardRoles) {
    runtime->Load(TestWarningWindow());
    HWND monthList = Control(ControlId::组合框_月);
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof(combo);
    ASSERT_TRUE(GetComboBoxInfo(monthList, &combo));
    const struct {
        const char* what;
        HWND hwnd;
        const wchar_t* name;
    } cases[] = {
        {"drop-down list", Control(ControlId::组合框_年), L"年"},
        {"drop-down with a field", monthList, L"月"},
        {"the field of that drop-down", combo.hwndItem, L"月"},
        {"edit box", Control(ControlId::编辑框_时), L"倒计时小时数"},
        {"label: name and text", Control(ControlId::标签_当前时间), L"剩余时间：label"},
        {"label in a hidden window", Control(ControlId::标签_倒计时读秒), L"剩余秒数：55"},
        {"no name in the table: the caption", Control(ControlId::按钮_启动), L"start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IAccessible* object = ClientObject(c.hwnd);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(Utf8(NameOf(object)), Utf8(c.name));
        EXPECT_GT(RoleOf(object), 0);
        EXPECT_EQ(RoleOf(object), StandardRole(c.hwnd));
        object->Release();
    }
    IAccessible* field = ClientObject(Control(ControlId::编辑框_时));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(RoleOf(field), ROLE_SYSTEM_TEXT);
    field->Release();
}

TEST_F(AccessibilityTest, ALabelsNameFollowsItsText) {
    IAccessible* object = ClientObject(Control(ControlId::标签_当前时间));
    ASSERT_NE(object, nullptr);
    const struct {
        const char* caption;
        const wchar_t* name;
    } cases[] = {{"1分9秒 执行任务", L"剩余时间：1分9秒 执行任务"}, {"", L"剩余时间"}, {"5", L"剩余时间：5"}};
    for (const auto& c : cases) {
        runtime->SetCaption(ControlId::标签_当前时间, c.caption);
        EXPECT_EQ(Utf8(NameOf(object)), Utf8(c.name));
    }
    object->Release();
}

// A client may hold the object past the control's life: its calls then fail, nothing crashes, and the
// last release frees it.
TEST_F(AccessibilityTest, AnObjectHeldPastTheControlFailsCleanly) {
    HWND warning = runtime->Load(TestWarningWindow());
    ASSERT_NE(warning, nullptr);
    IAccessible* object = ClientObject(Control(ControlId::标签_倒计时读秒));
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(Utf8(NameOf(object)), Utf8(L"剩余秒数：55"));
    DestroyWindow(warning);
    ASSERT_EQ(Control(ControlId::标签_倒计时读秒), nullptr);
    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(Self(), &name), RPC_E_DISCONNECTED);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(RoleOf(object), -1);
    EXPECT_EQ(object->Release(), 0u);
}

struct WinEvent {
    DWORD event;
    HWND hwnd;
    LONG object;
    LONG child;
};
std::vector<WinEvent> g_events;

void CALLBACK RecordWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    g_events.push_back({event, hwnd, object, child});
}

TEST_F(AccessibilityTest, AnnounceRaisesOneLiveRegionSignal) {
    constexpr DWORD kLiveRegionChanged = 0x8019;
    g_events.clear();
    HWINEVENTHOOK hook = SetWinEventHook(kLiveRegionChanged, kLiveRegionChanged, nullptr, RecordWinEvent,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    runtime->Announce(ControlId::标签_当前时间);
    runtime->Announce(ControlId::标签_倒计时读秒);  // its window is not loaded: nothing
    PumpUntil([] { return false; }, 200);
    UnhookWinEvent(hook);
    ASSERT_EQ(g_events.size(), 1u);
    EXPECT_EQ(g_events[0].hwnd, Control(ControlId::标签_当前时间));
    EXPECT_EQ(g_events[0].object, OBJID_CLIENT);
    EXPECT_EQ(g_events[0].child, CHILDID_SELF);
}

// Each system colour index maps to a colour of its own.
DWORD WINAPI FakeSystemColor(int index) {
    return RGB(index, 100 + index, 200);
}

TEST(DrawColors, TableColoursOffSystemColoursOn) {
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF window = FakeSystemColor(COLOR_WINDOW);
    const struct {
        const char* what;
        model::Rgb text;
        bool highContrast;
        COLORREF expectedText, expectedBehindText, expectedFill;
    } cases[] = {
        {"black text, off", model::kBlack, false, black, white, white},
        {"red line, off", model::kRed, false, red, white, white},
        {"black text, on", model::kBlack, true, FakeSystemColor(COLOR_WINDOWTEXT), window, window},
        {"red line, on", model::kRed, true, FakeSystemColor(COLOR_HIGHLIGHTTEXT),
         FakeSystemColor(COLOR_HIGHLIGHT), window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::win32::DrawColors colors =
            platform::win32::ControlColors(c.text, model::kWhite, c.highContrast, FakeSystemColor);
        EXPECT_EQ(colors.text, c.expectedText);
        EXPECT_EQ(colors.textBackground, c.expectedBehindText);
        EXPECT_EQ(colors.fill, c.expectedFill);
    }
    EXPECT_EQ(platform::win32::WindowColor(model::kWhite, false, FakeSystemColor), white);
    EXPECT_EQ(platform::win32::WindowColor(model::kWhite, true, FakeSystemColor), window);
}

bool g_highContrast = false;

struct Drawn {
    COLORREF text, behindText, fill;
};

// The colours the main window gives a control for drawing, as the control asks for them.
Drawn ColoursFor(HWND main, HWND control) {
    HDC dc = GetDC(control);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(main, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(control)));
    LOGBRUSH fill{};
    GetObjectW(brush, sizeof(fill), &fill);
    const Drawn drawn{GetTextColor(dc), GetBkColor(dc), fill.lbColor};
    ReleaseDC(control, dc);
    return drawn;
}

// How many pixels of the control's drawing have exactly `color` (the control paints into a bitmap).
int PixelsOf(HWND control, COLORREF color) {
    RECT client;
    GetClientRect(control, &client);
    HDC screen = GetDC(control);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) count += GetPixel(memory, x, y) == color;
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(control, screen);
    return count;
}

bool WaitsForRepaint(HWND hwnd) {
    return GetUpdateRect(hwnd, nullptr, FALSE) != FALSE;
}

// The system's setting is read at the change notices and applied at once to both windows; off again,
// every colour is the table's.
TEST_F(AccessibilityTest, HighContrastAppliesWhenTheSystemSaysSo) {
    g_highContrast = false;
    runtime->SetHighContrastQuery([] { return g_highContrast; });
    HWND warning = runtime->Load(TestWarningWindow());
    runtime->SetVisible(ControlId::WarningWindow, true);
    HWND label = Control(ControlId::标签_当前时间);
    const Drawn table{RGB(255, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255)};
    auto expectDrawn = [&](const Drawn& expected) {
        const Drawn drawn = ColoursFor(main, label);
        EXPECT_EQ(drawn.text, expected.text);
        EXPECT_EQ(drawn.behindText, expected.behindText);
        EXPECT_EQ(drawn.fill, expected.fill);
    };
    expectDrawn(table);

    const struct {
        const char* what;
        UINT message;
        bool highContrast;
        bool repaint;
    } steps[] = {
        {"settings changed, still off", WM_SETTINGCHANGE, false, false},
        {"switched on", WM_SETTINGCHANGE, true, true},
        {"colours changed while on", WM_SYSCOLORCHANGE, true, true},
        {"switched off", WM_SETTINGCHANGE, false, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        PumpUntil([] { return false; }, 50);
        ValidateRect(main, nullptr);
        ValidateRect(warning, nullptr);
        g_highContrast = step.highContrast;
        SendMessageW(main, step.message, 0, 0);
        EXPECT_EQ(WaitsForRepaint(main), step.repaint);
        EXPECT_EQ(WaitsForRepaint(warning), step.repaint);
        EXPECT_EQ(WaitsForRepaint(label), step.repaint);
        expectDrawn(step.highContrast ? Drawn{GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT),
                                              GetSysColor(COLOR_WINDOW)}
                                      : table);
        // The label draws so: red text on white, or the highlight behind its characters.
        EXPECT_EQ(PixelsOf(label, RGB(255, 0, 0)) > 0, !step.highContrast);
        EXPECT_EQ(PixelsOf(label, GetSysColor(COLOR_HIGHLIGHT)) > 0, step.highContrast);
    }
}

}  // namespace
}  // namespace runtime_test
