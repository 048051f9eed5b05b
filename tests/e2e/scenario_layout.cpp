// Both windows right after start-up: frame, position, and every control of the tables, at the display
// scale of the run (every length of the tables scaled by DPI/96).
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/expected_main_window.h"

namespace e2e {
namespace {

// Outer sizes of the main window and of the warning window at 96 DPI; Near scales them to the
// run's DPI before comparing.
constexpr int kOuterWidth = 357;
constexpr int kOuterHeight = 284;
constexpr int kWarningWidth = 124;
constexpr int kWarningHeight = 136;

// Within a pixel of the scaled length at another scale; at 96 DPI, where nothing may move, exact.
bool Near(LONG actual, int expected96, int dpi) {
    // The allowed error is zero at 96 DPI and one pixel at any other scale, where rounding the
    // scaled length can land either way.
    return std::abs(actual - Scaled(expected96, dpi)) <= (dpi == 96 ? 0 : 1);
}

// Class names are compared case-insensitively, as Win32 treats them. Timer, DropTarget and WebView
// rows always pass here, and a kind outside the switch fails.
bool ClassAndStyleFit(Kind kind, HWND hwnd) {
    const std::wstring cls = ClassOf(hwnd);
    const LONG style = StyleOf(hwnd);
    switch (kind) {
        case Kind::Label:
            return _wcsicmp(cls.c_str(), L"Static") == 0;
        case Kind::DropList:
            // The low two bits of a combo box style hold its type (simple, drop-down or drop-down
            // list), so masking with 3 tells a drop-down from a drop-down list.
            return _wcsicmp(cls.c_str(), L"ComboBox") == 0 && (style & 3) == CBS_DROPDOWNLIST;
        case Kind::DropEdit:
            return _wcsicmp(cls.c_str(), L"ComboBox") == 0 && (style & 3) == CBS_DROPDOWN;
        case Kind::Edit:
            // An edit must be sunken (client edge) and single-line; BS_TYPEMASK likewise isolates
            // the button type for the four button kinds below.
            return _wcsicmp(cls.c_str(), L"Edit") == 0 && (ExStyleOf(hwnd) & WS_EX_CLIENTEDGE) != 0 &&
                   (style & ES_MULTILINE) == 0;
        case Kind::Button:
            return _wcsicmp(cls.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) == BS_PUSHBUTTON;
        case Kind::Radio:
            return _wcsicmp(cls.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
        case Kind::Check:
            return _wcsicmp(cls.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX;
        case Kind::Group:
            return _wcsicmp(cls.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
        case Kind::Timer:
        case Kind::DropTarget:
        case Kind::WebView:
            return true;
    }
    return false;
}

// The dropped reach of a combo box of `style` created `height` pixels tall in the driver itself.
LONG ReferenceComboReach(LONG style, int width, int height) {
    // The popup parent is never shown, so the probe combo stays invisible. Destroying the parent
    // also destroys the combo, so nothing is left behind.
    HWND parent =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VSCROLL | static_cast<DWORD>(style), 0, 0,
                                 width, height, parent, nullptr, nullptr, nullptr);
    // The stock GUI font is set before measuring because the dropped rect depends on the item
    // height.
    SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    RECT dropped{}, field{};
    SendMessageW(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    GetWindowRect(combo, &field);
    DestroyWindow(parent);
    // Both rects are in screen coordinates, so this is the distance from the field's top to the
    // bottom of the open list.
    return dropped.bottom - field.top;
}

bool IsCombo(Kind kind) {
    return kind == Kind::DropList || kind == Kind::DropEdit;
}

// Non-combo rows compare left, top, width and height against the table. Combo rows compare left,
// top and width, bound the field height, and then compare the open list's reach against a
// reference combo box.
void CheckGeometry(const ExpectedControl& row, HWND hwnd, const std::wstring& name, int dpi) {
    const RECT r = RectInParent(hwnd);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const int left = Scaled(row.left, dpi), top = Scaled(row.top, dpi);
    const bool placed =
        Near(r.left, row.left, dpi) && Near(r.top, row.top, dpi) && Near(width, row.width, dpi);
    if (!IsCombo(row.kind)) {
        Check(placed && Near(height, row.height, dpi),
              Format(L"%ls at %d,%d size %dx%d (expected %d,%d %dx%d)", name.c_str(), r.left, r.top, width,
                     height, left, top, Scaled(row.width, dpi), Scaled(row.height, dpi)));
        return;
    }
    // The closed field keeps the stored left, top and width; its height follows from the font.
    Check(placed && height >= Scaled(14, dpi) && height <= Scaled(30, dpi),
          Format(L"%ls closed field at %d,%d size %dx%d (expected %d,%d width %d, height from the font)",
                 name.c_str(), r.left, r.top, width, height, left, top, Scaled(row.width, dpi)));
    // How far the open list reaches below the field's top: at least as far as for a combo box of the same
    // kind that the driver creates 160 pixels (at 96 DPI) tall (Windows and Wine measure the dropped rect
    // differently).
    RECT dropped{}, field{};
    SendMessageW(hwnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    GetWindowRect(hwnd, &field);
    const LONG reach = dropped.bottom - field.top;
    // The reference uses the same combo type bits and the same scaled width as the control, and a
    // stored height of 160, so both boxes differ only in how they were made.
    const LONG reference = ReferenceComboReach(StyleOf(hwnd) & 3, Scaled(row.width, dpi), Scaled(160, dpi));
    Check(reach >= reference,
          Format(L"%ls open list reaches %ld px below its top (a combo box created %d tall: %ld)",
                 name.c_str(), reach, Scaled(160, dpi), reference));
}

void CheckContent(const ExpectedControl& row, HWND hwnd, const std::wstring& name) {
    // A row with no content leaves the text unchecked. The three id cases below add list and style
    // checks only for those controls.
    if (row.content != nullptr) {
        const std::wstring text = TextOf(hwnd);
        Check(text == row.content,
              Format(L"%ls shows \"%ls\" (expected \"%ls\")", name.c_str(), text.c_str(), row.content));
    }
    if (row.id == ControlId::组合框_是否提示) {
        const std::vector<std::wstring> items = ComboItems(hwnd);
        Check(items == std::vector<std::wstring>{L"是", L"否"} && ComboSelection(hwnd) == 0,
              Format(L"%ls holds %zu items, selection %d (expected 是, 否 with 是 selected)", name.c_str(),
                     items.size(), ComboSelection(hwnd)));
    }
    if (row.id == ControlId::组合框_倒计时提示) {
        std::vector<std::wstring> expected;
        // Builds the expected list from 60 down to 1: 60 entries, first "60秒" and last "1秒".
        // Selection 0 is therefore 60秒.
        for (int s = 60; s >= 1; --s) expected.push_back(Format(L"%d秒", s));
        const std::vector<std::wstring> items = ComboItems(hwnd);
        Check(items == expected && ComboSelection(hwnd) == 0,
              Format(L"%ls holds %zu items (first \"%ls\", last \"%ls\"), selection %d (expected 60秒..1秒, "
                     L"60秒 selected)",
                     name.c_str(), items.size(), items.empty() ? L"" : items.front().c_str(),
                     items.empty() ? L"" : items.back().c_str(), ComboSelection(hwnd)));
    }
    if (row.id == ControlId::编辑框_文件路径) {
        Check((StyleOf(hwnd) & ES_READONLY) != 0, name + L" is read-only");
    }
}

void CheckStates(const ExpectedControl& row, HWND hwnd, const std::wstring& name) {
    Check(IsShown(hwnd) == row.visible,
          Format(L"%ls %ls", name.c_str(), row.visible ? L"visible" : L"hidden"));
    Check(IsEnabledCtl(hwnd) == row.enabled,
          Format(L"%ls %ls", name.c_str(), row.enabled ? L"enabled" : L"disabled"));
    // The checked state means something only for radio buttons and check boxes, so other kinds
    // skip it.
    if (row.kind == Kind::Radio || row.kind == Kind::Check) {
        Check(IsChecked(hwnd) == row.checked,
              Format(L"%ls %ls", name.c_str(), row.checked ? L"checked" : L"unchecked"));
    }
}

// Siblings from the top of the stacking order down must follow the stored order.
void CheckStacking(HWND parent, bool inGroup, const wchar_t* what) {
    std::vector<ControlId> seen;
    // GW_CHILD then GW_HWNDNEXT walks the children from the top of the z-order down.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        // Control ids are table ids offset by 1000. An id below 1000, or one that the table does
        // not know, fails and is left out of `seen`.
        const ExpectedControl* row = id >= 1000 ? FindExpected(static_cast<ControlId>(id - 1000)) : nullptr;
        if (!Check(row != nullptr && row->inGroup == inGroup,
                   Format(L"child window id %d (class %ls) of the %ls belongs to the table", id,
                          ClassOf(child).c_str(), what))) {
            continue;
        }
        seen.push_back(row->id);
    }
    std::vector<ControlId> expected;
    for (const ExpectedControl& row : ExpectedMainWindow()) {
        if (row.inGroup != inGroup || !IsWindowKind(row.kind)) continue;
        // A WebView row is expected only if it was actually seen, since a build may have no such
        // window. Every other window row of this container must appear, in table order.
        if (row.kind == Kind::WebView && std::find(seen.begin(), seen.end(), row.id) == seen.end()) continue;
        expected.push_back(row.id);
    }
    std::wstring order;
    for (ControlId id : seen) order += NameOf(id) + L" ";
    Check(seen == expected,
          Format(L"stacking order of the %ls's controls is the stored order: %ls", what, order.c_str()));
}

void CheckFrame(HWND main, int dpi) {
    Check(TextOf(main) == L"禾舟定时关机1.0", L"title \"" + TextOf(main) + L"\"");
    RECT r{};
    GetWindowRect(main, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    Check(Near(width, kOuterWidth, dpi) && Near(height, kOuterHeight, dpi),
          Format(L"outer size %dx%d (expected %dx%d)", width, height, Scaled(kOuterWidth, dpi),
                 Scaled(kOuterHeight, dpi)));
    // Either the whole screen or the work area counts as centred, within a pixel. For example, on
    // a 1920-wide screen a 357-wide window must sit at left 781, because (1920 - 357) / 2 = 781.
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    auto centredIn = [&](int left, int top, int w, int h) {
        return std::abs(r.left - (left + (w - width) / 2)) <= 1 &&
               std::abs(r.top - (top + (h - height) / 2)) <= 1;
    };
    Check(centredIn(0, 0, screenW, screenH) ||
              centredIn(work.left, work.top, work.right - work.left, work.bottom - work.top),
          Format(L"position %ld,%ld centred on the %dx%d screen (work area %ldx%ld)", r.left, r.top, screenW,
                 screenH, work.right - work.left, work.bottom - work.top));
    const LONG style = StyleOf(main);
    // WS_CAPTION is two style bits, so both must be set, hence the equality test rather than a
    // plain bit test.
    Check((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX) &&
              !(style & WS_MAXIMIZEBOX) && !(style & WS_THICKFRAME),
          Format(L"frame style 0x%08lx: caption, system menu, minimize box, no maximize box, fixed size",
                 style));
    Check(GetWindow(main, GW_OWNER) == nullptr && !(ExStyleOf(main) & WS_EX_TOOLWINDOW) &&
              !(ExStyleOf(main) & WS_EX_TOPMOST),
          L"no owner, own taskbar entry, not topmost");
}

// Reads the colour from the screen DC, so the result is whatever is visible at that point,
// including any window that covers the program.
COLORREF PixelAt(HWND main, int clientX, int clientY) {
    POINT p{clientX, clientY};
    ClientToScreen(main, &p);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Pixels that no control covers: between the clock line and 定时任务, and inside the group box below its
// caption (the group box's own background).
void CheckBackground(HWND main, int dpi) {
    // The point 257,10 is scaled from 96 DPI to client coordinates of the main window.
    const COLORREF window = PixelAt(main, Scaled(257, dpi), Scaled(10, dpi));
    Check(window == RGB(255, 255, 255),
          Format(L"window background at client 257,10 (at 96 DPI) is white (0x%06lx)", window));
    // This point is also in the main window's client coordinates, not the group box's, because
    // PixelAt converts from `main`.
    const COLORREF group = PixelAt(main, Scaled(8 + 200, dpi), Scaled(69 + 12, dpi));
    Check(group == RGB(255, 255, 255),
          Format(L"inside 分组框1 (client 208,81 at 96 DPI) the background is white (0x%06lx)", group));
}

// The warning window, loaded hidden at start-up: size, centring, its controls and the digits' font.
void CheckWarningWindow(const Program& program, int dpi) {
    HWND warning = program.Warning();
    if (!Check(warning != nullptr, L"the warning window is loaded at start-up")) return;
    Check(DpiOf(warning) == dpi, Format(L"the warning window is laid out at %d DPI", DpiOf(warning)));
    RECT r{};
    GetWindowRect(warning, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    // Unlike the main window, the warning window must be centred on the full screen; the work area
    // is not accepted.
    const int centreLeft = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int centreTop = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    Check(Near(width, kWarningWidth, dpi) && Near(height, kWarningHeight, dpi) &&
              std::abs(r.left - centreLeft) <= 1 && std::abs(r.top - centreTop) <= 1,
          Format(L"the warning window is %dx%d and centred: %dx%d at %ld,%ld", Scaled(kWarningWidth, dpi),
                 Scaled(kWarningHeight, dpi), width, height, r.left, r.top));
    for (const ExpectedControl& row : ExpectedWarningWindow()) {
        const std::wstring name = NameOf(row.id);
        HWND hwnd = program.Control(row.id);
        // A control that is missing or has another parent fails and skips the geometry and content
        // checks.
        if (!Check(hwnd != nullptr && GetAncestor(hwnd, GA_PARENT) == warning,
                   name + L" lies on the warning"))
            continue;
        CheckGeometry(row, hwnd, name, dpi);
        CheckContent(row, hwnd, name);
    }
    // GDI objects of another process can be read under Wine; Windows may refuse.
    const auto font =
        reinterpret_cast<HFONT>(SendMessageW(program.Control(ControlId::标签_倒计时读秒), WM_GETFONT, 0, 0));
    LOGFONTW digits{};
    // A font handle from another process may not be readable here. When it cannot be read, the
    // check is noted as skipped rather than counted as a failure.
    if (font == nullptr || GetObjectW(font, sizeof digits, &digits) != sizeof digits) {
        Note(L"the digits' font cannot be read from the driver: not checked");
        return;
    }
    // A negative lfHeight gives the character height in pixels, so the scaled height is expected
    // to stay negative.
    Check(digits.lfHeight == Scaled(-107, dpi) && std::wstring(digits.lfFaceName) == L"宋体",
          Format(L"the digits are in 宋体 %ld px (expected %d)", digits.lfHeight, Scaled(-107, dpi)));
}

// Lets tests/e2e/screenshot.sh photograph the window: writes its rect, waits for the picture.
void ScreenshotHandshake(HWND main, const std::wstring& folder) {
    RECT r{};
    GetWindowRect(main, &r);
    const std::wstring rectFile = folder + L"\\main-window.rect";
    const std::wstring doneFile = folder + L"\\main-window.shot";
    // Any done-marker left over from an earlier run is deleted first, so only a picture taken for
    // this rect ends the wait.
    DeleteFileW(doneFile.c_str());
    // The rect is written to a .tmp file and then renamed over the real name, so the waiting
    // script never reads a half-written line of "left top width height".
    FILE* out = _wfopen((rectFile + L".tmp").c_str(), L"w");
    if (out == nullptr) {
        Check(false, L"cannot write " + rectFile);
        return;
    }
    std::fprintf(out, "%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fclose(out);
    MoveFileExW((rectFile + L".tmp").c_str(), rectFile.c_str(), MOVEFILE_REPLACE_EXISTING);
    Check(WaitFor([&] { return GetFileAttributesW(doneFile.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000),
          L"screenshot taken");
}

}  // namespace

int Layout(const Arguments& args) {
    // Checks run in a fixed order: frame, each table row, stacking, background, warning window and
    // the optional screenshot, and then the program is ended.
    Program program(args.exe);
    if (!program.Started()) return 1;
    HWND main = program.Main();
    const int dpi = DpiOf(main);
    Note(Format(L"display scale %d DPI", dpi));
    // A zero DPI in the arguments means the run asked for no particular scale, so only the
    // measured DPI is noted.
    if (args.dpi != 0)
        Check(dpi == args.dpi, Format(L"the window is laid out at %d DPI (the run's scale)", args.dpi));
    CheckFrame(main, dpi);
    HWND group = program.Control(ControlId::分组框1);

    for (const ExpectedControl& row : ExpectedMainWindow()) {
        const std::wstring name = NameOf(row.id);
        HWND hwnd = program.Control(row.id);
        // Table rows that are not window kinds must have no window at all.
        if (!IsWindowKind(row.kind)) {
            Check(hwnd == nullptr, name + L" is not a window");
            continue;
        }
        if (row.kind == Kind::WebView && hwnd == nullptr) {
            Note(name + L" is not a window in this build: skipped");
            continue;
        }
        if (!Check(hwnd != nullptr, name + L" exists")) continue;
        Check(GetAncestor(hwnd, GA_PARENT) == (row.inGroup ? group : main),
              name + (row.inGroup ? L" lies in 分组框1" : L" lies on the main window"));
        CheckGeometry(row, hwnd, name, dpi);
        // A WebView row is checked only for parent and geometry; class, content and state checks
        // do not apply to it.
        if (row.kind == Kind::WebView) continue;
        Check(ClassAndStyleFit(row.kind, hwnd), Format(L"%ls kind: class %ls, style 0x%08lx", name.c_str(),
                                                       ClassOf(hwnd).c_str(), StyleOf(hwnd)));
        CheckContent(row, hwnd, name);
        CheckStates(row, hwnd, name);
    }
    CheckStacking(main, false, L"main window");
    // With no group box, its rows have already failed their parent check, so the group box's
    // stacking is not walked.
    if (group != nullptr) CheckStacking(group, true, L"group box");
    CheckBackground(main, dpi);
    CheckWarningWindow(program, dpi);
    if (!args.handshake.empty()) ScreenshotHandshake(main, args.handshake);

    DWORD code = program.End();
    Check(code == 0, Format(L"exit code %lu", code));
    // Returns 1 if any check failed anywhere in the run, not only the exit-code check just above.
    return FailureCount() == 0 ? 0 : 1;
}

}  // namespace e2e
