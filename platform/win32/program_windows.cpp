// The program's windows built from their tables: loading, the deferred build of the controls, their
// layout at the window's display scale, and the notifications and colours of the controls.
#include "platform/win32/program_windows.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/dpi_scale.h"
#include "model/window_identity.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/activation_context.h"
#include "platform/win32/control_kinds.h"
#include "platform/win32/control_subclass.h"
#include "platform/win32/draw_colors.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/native_text.h"
#include "platform/win32/private_messages.h"
#include "resources/resource_ids.h"

namespace platform::win32 {
namespace {

using model::ControlKind;

bool IsValidControl(ControlId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= 0 && value < model::kControlCount;
}

// A combo box's window is as tall as the field and its open list together: at least 160 pixels at
// 96 DPI, so that the list shows several items.
constexpr int32_t kComboTotalHeight = 160;

// The row's place at `dpi`, with a combo box's total height.
model::Rect PlaceAtDpi(const model::ControlDescription& row, int32_t dpi) {
    model::Rect place = model::ScaleToDpi(row.rect, dpi);
    if (model::IsComboBox(row.kind))
        place.height = std::max(place.height, model::ScaleToDpi(kComboTotalHeight, dpi));
    return place;
}

bool IsStandardControl(ControlKind kind) {
    return Win32KindOf(kind).className != nullptr;
}

// Radio buttons with the same parent form one group: the first radio of a parent starts it, and the
// first other control after the parent's last radio ends it.
std::vector<DWORD> GroupStyles(const model::WindowDescription& description) {
    const auto& rows = description.controls;
    std::vector<DWORD> styles(rows.size(), 0);
    std::vector<ControlId> parents;
    for (const auto& row : rows) {
        if (std::find(parents.begin(), parents.end(), row.parent) == parents.end())
            parents.push_back(row.parent);
    }
    for (ControlId parent : parents) {
        size_t first = rows.size();
        size_t last = rows.size();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].parent != parent || rows[i].kind != ControlKind::RadioButton) continue;
            if (first == rows.size()) first = i;
            last = i;
        }
        if (first == rows.size()) continue;
        styles[first] |= WS_GROUP;
        for (size_t i = last + 1; i < rows.size(); ++i) {
            if (rows[i].parent == parent && IsStandardControl(rows[i].kind)) {
                styles[i] |= WS_GROUP;
                break;
            }
        }
    }
    return styles;
}

// Items one pixel (at 96 DPI) taller than the font gives; the closed field keeps its own height. Wine
// honours CB_SETITEMHEIGHT only for owner-drawn combo boxes, so the list box is told directly as well.
// Call it after each change of font: the font resets the item height.
void SetListItemHeight(HWND combo, int32_t dpi) {
    const LRESULT itemHeight = SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0);
    if (itemHeight <= 0) return;
    const LRESULT taller = itemHeight + model::ScaleToDpi(1, dpi);
    SendMessageW(combo, CB_SETITEMHEIGHT, 0, taller);
    if (SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0) == taller) return;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(combo, &info) && info.hwndList != nullptr)
        SendMessageW(info.hwndList, LB_SETITEMHEIGHT, 0, taller);
}

// The program's icon for the title bar and the taskbar, stored with the window itself.
void SetIcons(HWND hwnd) {
    HINSTANCE module = GetModuleHandleW(nullptr);
    auto load = [&](int size) {
        return static_cast<HICON>(
            LoadImageW(module, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, size, size, LR_SHARED));
    };
    if (HICON big = load(GetSystemMetrics(SM_CXICON)))
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HICON small = load(GetSystemMetrics(SM_CXSMICON)))
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

}  // namespace

ProgramWindows::ProgramWindows(HINSTANCE instance)
    : instance_(instance), highContrastQuery_(SystemHighContrast), highContrast_(SystemHighContrast()) {
    SetMessageFilter(this);
}

ProgramWindows::~ProgramWindows() {
    SetMessageFilter(nullptr);
    for (const TopLevelWindow* window : {&warning_, &main_}) {
        if (window->Hwnd() != nullptr && IsWindow(window->Hwnd())) DestroyWindow(window->Hwnd());
    }
}

HWND ProgramWindows::Load(const model::WindowDescription& description) {
    TopLevelWindow* window = WindowOf(description.id);
    if (window == nullptr || !window->Create(description)) return nullptr;
    RecordControls(*window);
    PostMessageW(window->Hwnd(), kBuildControlsMessage, 0, 0);
    return window->Hwnd();
}

// Every control of the window gets its record; the timers are armed now, on the window itself.
void ProgramWindows::RecordControls(const TopLevelWindow& window) {
    for (const auto& row : window.Description()->controls) {
        if (!IsValidControl(row.id)) continue;
        ControlRecord& record = controls_[static_cast<size_t>(row.id)];
        record = ControlRecord{};
        record.row = &row;
        record.window = window.Id();
        if (model::IsComboBox(row.kind)) record.list.Reset(row);
        if (row.kind == ControlKind::Timer && row.period > 0) {
            SetTimer(window.Hwnd(), static_cast<UINT_PTR>(model::WindowIdOf(row.id)),
                     static_cast<UINT>(row.period), nullptr);
            record.period = row.period;
            record.running = true;
        }
    }
}

void ProgramWindows::BuildControls(TopLevelWindow& window) {
    if (!window.AwaitsBuild()) return;
    window.MarkBuilt();
    // The controls look as they would have had they been created when the window was loaded.
    const ScopedActivation look(window.Look());
    if (window.Description()->hasIcon) SetIcons(window.Hwnd());
    CreateControls(window);
    FixStackingOrder(*window.Description());
}

void ProgramWindows::CreateControls(const TopLevelWindow& window) {
    const model::WindowDescription& description = *window.Description();
    const auto& rows = description.controls;
    const std::vector<DWORD> groupStyles = GroupStyles(description);
    // A group box may come after the controls placed in it: create the parents first.
    auto isParent = [&](const model::ControlDescription& row) {
        return std::any_of(rows.begin(), rows.end(),
                           [&](const auto& other) { return other.parent == row.id; });
    };
    for (size_t pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& row = rows[i];
            if (isParent(row) != (pass == 0) || !IsValidControl(row.id) || !HasWindow(row.kind)) continue;
            HWND parent = row.parent == description.id ? window.Hwnd() : ControlWindow(row.parent);
            if (parent == nullptr) continue;
            HWND hwnd = CreateControl(row, parent, groupStyles[i], window.Dpi());
            controls_[static_cast<size_t>(row.id)].hwnd = hwnd;
        }
    }
}

HWND ProgramWindows::CreateControl(const model::ControlDescription& row, HWND parent, DWORD extraStyle,
                                   int32_t dpi) {
    const int id = model::WindowIdOf(row.id);
    const model::Rect place = PlaceAtDpi(row, dpi);
    if (row.kind == ControlKind::WebView) {
        // The browser control takes a large part of a second to make: it is built when the thread
        // next dispatches messages, during the created handler's wait, not before it.
        HWND host = webView_.Create(parent, id, place.left, place.top, place.width, place.height, nullptr,
                                    AnnouncementView::Embedding::Queued);
        MakeAccessible(host, row);
        return host;
    }
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | ControlStyle(row) | extraStyle;
    if (row.visible) style |= WS_VISIBLE;
    if (row.disabled) style |= WS_DISABLED;
    if (row.tabStop) style |= WS_TABSTOP;
    const Win32ControlKind& kind = Win32KindOf(row.kind);
    HWND hwnd = CreateWindowExW(kind.exStyle, kind.className, GbkToWide(row.content).c_str(), style,
                                place.left, place.top, place.width, place.height, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    if (hwnd != nullptr) ApplyInitialState(controls_[static_cast<size_t>(row.id)], hwnd, dpi);
    return hwnd;
}

void ProgramWindows::ApplyInitialState(ControlRecord& record, HWND hwnd, int32_t dpi) {
    const model::ControlDescription& row = *record.row;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.FontFor(row.font, dpi)), FALSE);
    if (model::IsComboBox(row.kind)) {
        SetListItemHeight(hwnd, dpi);
        FillList(record, hwnd);
    }
    if (row.checked) SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    if (row.kind == ControlKind::GroupBox) SubclassGroupBox(hwnd);
    if (row.input != nullptr) SubclassInputRule(hwnd, *row.input);
    MakeAccessible(hwnd, row);
}

// The combo box takes over what was kept in memory while it had no window.
void ProgramWindows::FillList(ControlRecord& record, HWND combo) {
    const model::ComboList& list = record.list;
    for (const auto& item : list.Items()) AppendListItem(combo, item.text, item.value);
    if (list.Selected() >= 0) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(list.Selected()), 0);
    const std::wstring text = GbkToWide(list.Text());
    if (record.row->kind == ControlKind::EditableDropDown && WindowText(combo) != text)
        SetWindowTextW(combo, text.c_str());
    record.list = model::ComboList{};
}

void ProgramWindows::FixStackingOrder(const model::WindowDescription& description) {
    // Creation puts each new control on top of its siblings; the table wants an earlier row above a
    // later one, so chain each control below the previous one with the same parent.
    std::vector<std::pair<ControlId, HWND>> lastOfParent;
    for (const auto& row : description.controls) {
        HWND hwnd = ControlWindow(row.id);
        if (hwnd == nullptr) continue;
        auto it = std::find_if(lastOfParent.begin(), lastOfParent.end(),
                               [&](const auto& entry) { return entry.first == row.parent; });
        HWND after = it == lastOfParent.end() ? HWND_TOP : it->second;
        SetWindowPos(hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        if (it == lastOfParent.end()) {
            lastOfParent.emplace_back(row.parent, hwnd);
        } else {
            it->second = hwnd;
        }
    }
}

void ProgramWindows::LayOutControls(const TopLevelWindow& window) {
    if (window.Description() == nullptr) return;
    for (const auto& row : window.Description()->controls) {
        HWND hwnd = ControlWindow(row.id);
        if (hwnd == nullptr) continue;
        if (IsStandardControl(row.kind)) {
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.FontFor(row.font, window.Dpi())),
                         FALSE);
            if (model::IsComboBox(row.kind)) SetListItemHeight(hwnd, window.Dpi());
        }
        const model::Rect place = PlaceAtDpi(row, window.Dpi());
        SetWindowPos(hwnd, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
    RedrawWindow(window.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ProgramWindows::NotifyCreated() {
    if (sink_ != nullptr) sink_->OnCreated();
}

HWND ProgramWindows::Handle(ControlId id) const {
    if (const TopLevelWindow* window = WindowOf(id)) return window->Hwnd();
    return ControlWindow(id);
}

bool ProgramWindows::AnyWindowAlive() const {
    return main_.Hwnd() != nullptr || warning_.Hwnd() != nullptr;
}

ProgramWindows::ControlRecord* ProgramWindows::Find(ControlId id) {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

const ProgramWindows::ControlRecord* ProgramWindows::Find(ControlId id) const {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

HWND ProgramWindows::ControlWindow(ControlId id) const {
    const ControlRecord* record = Find(id);
    if (record == nullptr) return nullptr;
    if (record->hwnd == nullptr && record->row != nullptr && HasWindow(record->row->kind)) {
        const TopLevelWindow* window = WindowOf(record->window);
        // Building does not change what any property reads, so it may happen behind a read.
        if (window != nullptr && window->AwaitsBuild())
            const_cast<ProgramWindows*>(this)->BuildControls(*const_cast<TopLevelWindow*>(window));
    }
    return record->hwnd;
}

model::ComboList* ProgramWindows::UnbuiltList(ControlId id) {
    ControlRecord* record = Find(id);
    if (record == nullptr || record->row == nullptr || !model::IsComboBox(record->row->kind)) return nullptr;
    const TopLevelWindow* window = WindowOf(record->window);
    return window != nullptr && window->AwaitsBuild() ? &record->list : nullptr;
}

const model::ComboList* ProgramWindows::UnbuiltList(ControlId id) const {
    return const_cast<ProgramWindows*>(this)->UnbuiltList(id);
}

ProgramWindows::ControlRecord* ProgramWindows::RecordOf(HWND control) {
    if (control == nullptr) return nullptr;
    const int windowId = GetDlgCtrlID(control);
    ControlRecord* record = Find(static_cast<ControlId>(windowId - model::kControlIdBase));
    return record != nullptr && record->hwnd == control ? record : nullptr;
}

TopLevelWindow* ProgramWindows::WindowOf(ControlId id) {
    if (id == ControlId::MainWindow) return &main_;
    if (id == ControlId::WarningWindow) return &warning_;
    return nullptr;
}

const TopLevelWindow* ProgramWindows::WindowOf(ControlId id) const {
    return const_cast<ProgramWindows*>(this)->WindowOf(id);
}

const TopLevelWindow* ProgramWindows::WindowOfHandle(HWND hwnd) const {
    if (hwnd == nullptr) return nullptr;
    if (hwnd == main_.Hwnd()) return &main_;
    if (hwnd == warning_.Hwnd()) return &warning_;
    return nullptr;
}

void ProgramWindows::OnCommand(HWND control, UINT code) {
    const ControlRecord* record = RecordOf(control);
    if (record == nullptr || record->row == nullptr || sink_ == nullptr) return;
    const ControlId id = record->row->id;
    if (code == BN_CLICKED && record->row->event == model::EventKind::Clicked) {
        sink_->OnEvent(id, model::EventKind::Clicked);
    } else if (code == CBN_SELCHANGE && record->row->event == model::EventKind::ItemChosen) {
        // The edit field of a drop-down shows the chosen item only after this notification returns.
        PostMessageW(GetAncestor(control, GA_ROOT), kItemChosenMessage, static_cast<WPARAM>(id), 0);
    }
}

void ProgramWindows::OnItemChosen(ControlId id) {
    if (sink_ != nullptr && ControlWindow(id) != nullptr) sink_->OnEvent(id, model::EventKind::ItemChosen);
}

void ProgramWindows::OnTimer(int32_t windowId) {
    const auto id = static_cast<ControlId>(windowId - model::kControlIdBase);
    const ControlRecord* record = Find(id);
    if (record != nullptr && record->running && sink_ != nullptr) sink_->OnEvent(id, model::EventKind::Tick);
}

LRESULT ProgramWindows::OnControlColor(HWND window, UINT message, HDC dc, HWND control) {
    const ControlRecord* record = RecordOf(control);
    if (record == nullptr || record->row == nullptr)
        return DefWindowProcW(window, message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    const DrawColors colors =
        ControlColors(record->row->textColor, record->row->background, highContrast_, GetSysColor);
    SetTextColor(dc, colors.text);
    SetBkColor(dc, colors.textBackground);
    return reinterpret_cast<LRESULT>(brushes_.BrushFor(colors.fill));
}

void ProgramWindows::SetHighContrastQuery(bool (*query)()) {
    highContrastQuery_ = query;
    OnSystemColors(false);
}

// A theme switched on or off, or its colours changed while on: both windows are drawn again at once.
void ProgramWindows::OnSystemColors(bool colorsChanged) {
    const bool on = highContrastQuery_();
    if (on == highContrast_ && !(colorsChanged && on)) return;
    highContrast_ = on;
    for (const TopLevelWindow* window : {&main_, &warning_}) {
        if (window->Hwnd() != nullptr)
            RedrawWindow(window->Hwnd(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

bool ProgramWindows::OnSetCursor(HWND under, UINT hitTest) {
    const ControlRecord* record = RecordOf(under);
    if (record == nullptr || record->row == nullptr || !record->row->handCursor || hitTest != HTCLIENT)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

void ProgramWindows::OnDestroy(const TopLevelWindow& window) {
    if (sink_ != nullptr) sink_->OnEvent(window.Id(), model::EventKind::Destroyed);
    if (window.Id() == ControlId::MainWindow) webView_.Destroy();
}

// The window is all but gone (its object is detached once this returns): its controls and timers
// went with it. The loop ends with the last window.
void ProgramWindows::OnNcDestroy(const TopLevelWindow& window) {
    for (ControlRecord& record : controls_) {
        if (record.window != window.Id()) continue;
        record.hwnd = nullptr;
        record.running = false;
    }
    const TopLevelWindow& other = &window == &main_ ? warning_ : main_;
    if (other.Hwnd() == nullptr && EventLoopStarted()) PostQuitMessage(0);
}

}  // namespace platform::win32
