// The control properties (model::Controls) over the real windows: ProgramWindows' reads and writes.
#include <algorithm>

#include "model/window_identity.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/native_text.h"
#include "platform/win32/program_windows.h"

namespace platform::win32 {
namespace {

bool HasStyle(HWND hwnd, DWORD style) {
    return (GetWindowLongW(hwnd, GWL_STYLE) & style) != 0;
}

}  // namespace

bool ProgramWindows::Visible(ControlId id) const {
    HWND hwnd = Handle(id);
    return hwnd != nullptr && HasStyle(hwnd, WS_VISIBLE);
}

void ProgramWindows::SetVisible(ControlId id, bool visible) {
    if (TopLevelWindow* window = WindowOf(id)) {
        if (visible) {
            ShowTopLevel(*window);
            return;
        }
        if (window->Hwnd() != nullptr) ShowWindow(window->Hwnd(), SW_HIDE);
        return;
    }
    if (HWND hwnd = ControlWindow(id)) ShowWindow(hwnd, visible ? SW_SHOW : SW_HIDE);
}

void ProgramWindows::ShowTopLevel(TopLevelWindow& window) {
    if (window.Hwnd() == nullptr || HasStyle(window.Hwnd(), WS_VISIBLE)) return;
    BuildControls(window);
    ShowWindow(window.Hwnd(), SW_SHOW);
    if (!window.Description()->focusFirstStopOnShow) return;
    for (const auto& row : window.Description()->controls) {
        HWND control = ControlWindow(row.id);
        if (row.tabStop && control != nullptr && IsWindowVisible(control) && IsWindowEnabled(control)) {
            SetFocus(control);
            break;
        }
    }
}

bool ProgramWindows::Disabled(ControlId id) const {
    HWND hwnd = Handle(id);
    return hwnd != nullptr && HasStyle(hwnd, WS_DISABLED);
}

void ProgramWindows::SetDisabled(ControlId id, bool disabled) {
    if (HWND hwnd = Handle(id)) EnableWindow(hwnd, disabled ? FALSE : TRUE);
}

core::Text ProgramWindows::Caption(ControlId id) const {
    if (const model::ComboList* list = UnbuiltList(id)) return list->Text();
    HWND hwnd = Handle(id);
    return hwnd != nullptr ? WideToGbk(WindowText(hwnd)) : core::Text{};
}

void ProgramWindows::SetCaption(ControlId id, std::string_view caption) {
    HWND hwnd = Handle(id);
    if (hwnd == nullptr) return;
    // The countdown writes its line every second; an unchanged text is not drawn again.
    const std::wstring text = GbkToWide(caption);
    if (WindowText(hwnd) == text) return;
    SetWindowTextW(hwnd, text.c_str());
}

core::Text ProgramWindows::GetText(ControlId id) const {
    if (const model::ComboList* list = UnbuiltList(id)) return list->Text();
    const ControlRecord* record = Find(id);
    if (record == nullptr || ControlWindow(id) == nullptr || record->row == nullptr) return {};
    if (record->row->kind != model::ControlKind::DropDownList) return WideToGbk(WindowText(record->hwnd));
    const LRESULT selected = SendMessageW(record->hwnd, CB_GETCURSEL, 0, 0);
    if (selected < 0) return {};
    const LRESULT length = SendMessageW(record->hwnd, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length < 0) return {};
    std::wstring item(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(record->hwnd, CB_GETLBTEXT, static_cast<WPARAM>(selected),
                                        reinterpret_cast<LPARAM>(item.data()));
    item.resize(copied < 0 ? 0 : static_cast<size_t>(copied));
    return WideToGbk(item);
}

void ProgramWindows::SetText(ControlId id, std::string_view text) {
    HWND hwnd = ControlWindow(id);
    if (hwnd == nullptr) return;
    SetWindowTextW(hwnd, droppedPath_.ToWide(text).c_str());
}

int32_t ProgramWindows::SelectedItem(ControlId id) const {
    if (const model::ComboList* list = UnbuiltList(id)) return list->Selected();
    HWND hwnd = ControlWindow(id);
    if (hwnd == nullptr) return -1;
    const LRESULT selected = SendMessageW(hwnd, CB_GETCURSEL, 0, 0);
    return selected < 0 ? -1 : static_cast<int32_t>(selected);
}

void ProgramWindows::SetSelectedItem(ControlId id, int32_t index) {
    if (model::ComboList* list = UnbuiltList(id)) return list->Select(index);
    HWND hwnd = ControlWindow(id);
    if (hwnd == nullptr) return;
    const LRESULT count = SendMessageW(hwnd, CB_GETCOUNT, 0, 0);
    if (index < 0 || count <= 0) {
        SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        return;
    }
    const LRESULT clamped = std::min<LRESULT>(index, count - 1);
    SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(clamped), 0);
}

void ProgramWindows::AddItem(ControlId id, std::string_view text, int32_t value) {
    if (model::ComboList* list = UnbuiltList(id)) return list->Add(text, value);
    HWND hwnd = ControlWindow(id);
    if (hwnd != nullptr) AppendListItem(hwnd, text, value);
}

void ProgramWindows::AppendListItem(HWND combo, std::string_view text, int32_t value) {
    const LRESULT index =
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GbkToWide(text).c_str()));
    if (index >= 0)
        SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(value));
}

void ProgramWindows::Clear(ControlId id) {
    if (model::ComboList* list = UnbuiltList(id)) return list->Clear();
    HWND hwnd = ControlWindow(id);
    if (hwnd == nullptr) return;
    SendMessageW(hwnd, CB_RESETCONTENT, 0, 0);
    SetWindowTextW(hwnd, L"");
}

bool ProgramWindows::Checked(ControlId id) const {
    HWND hwnd = ControlWindow(id);
    return hwnd != nullptr && SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int32_t ProgramWindows::Period(ControlId id) const {
    const ControlRecord* record = Find(id);
    return record != nullptr ? record->period : 0;
}

void ProgramWindows::SetPeriod(ControlId id, int32_t milliseconds) {
    ControlRecord* record = Find(id);
    if (record == nullptr || record->row == nullptr || record->row->kind != model::ControlKind::Timer) return;
    const int32_t period = std::max(milliseconds, 0);
    if (period == record->period) return;  // same period: a running timer keeps its phase
    HWND owner = Handle(record->window);
    const auto timerId = static_cast<UINT_PTR>(model::WindowIdOf(id));
    record->period = period;
    if (record->running && owner != nullptr) KillTimer(owner, timerId);
    record->running = false;
    if (period > 0 && owner != nullptr) {
        SetTimer(owner, timerId, static_cast<UINT>(period), nullptr);
        record->running = true;  // counts as running even if arming failed
    }
}

void ProgramWindows::Announce(ControlId id) {
    AnnounceChange(ControlWindow(id));
}

}  // namespace platform::win32
