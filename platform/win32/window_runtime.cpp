#include "platform/win32/window_runtime.h"

#include <windowsx.h>

#include <algorithm>

#include "model/dpi_scale.h"
#include "model/window_identity.h"
#include "platform/win32/accessibility.h"
#include "platform/win32/control_subclass.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/draw_colors.h"
#include "platform/win32/text_win32.h"
#include "resources/resource_ids.h"

namespace platform {
namespace {

using model::ControlKind;

// Raised after the user's choice in a list has taken effect (the edit field shows the item).
constexpr UINT kItemChosenMessage = WM_APP + 1;
// Posted to a window when it is loaded: build its control windows.
constexpr UINT kBuildControlsMessage = WM_APP + 2;

bool IsValidControl(ControlId id) {
    const auto value = static_cast<int32_t>(id);
    return value >= 0 && value < model::kControlCount;
}

DWORD KindStyle(const model::ControlDescription& row) {
    switch (row.kind) {
        case ControlKind::Label: {
            const DWORD align = row.align == model::Align::Center  ? SS_CENTER
                                : row.align == model::Align::Right ? SS_RIGHT
                                                                   : SS_LEFT;
            return SS_CENTERIMAGE | SS_NOPREFIX | align;
        }
        case ControlKind::DropDownList:
            return CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL;
        case ControlKind::EditableDropDown:
            return CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
        case ControlKind::EditBox:
            return ES_AUTOHSCROLL | (row.readOnly ? ES_READONLY : 0) |
                   (row.align == model::Align::Right    ? ES_RIGHT
                    : row.align == model::Align::Center ? ES_CENTER
                                                        : ES_LEFT);
        case ControlKind::PushButton:
            return BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE;
        case ControlKind::RadioButton:
            return BS_AUTORADIOBUTTON | BS_MULTILINE;
        case ControlKind::CheckBox:
            return BS_AUTOCHECKBOX | BS_MULTILINE;
        case ControlKind::GroupBox:
            return BS_GROUPBOX | WS_CLIPCHILDREN;
        case ControlKind::Timer:
        case ControlKind::FileDropTarget:
        case ControlKind::WebView:
            return 0;
    }
    return 0;
}

const wchar_t* KindClass(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return L"STATIC";
        case ControlKind::DropDownList:
        case ControlKind::EditableDropDown:
            return L"COMBOBOX";
        case ControlKind::EditBox:
            return L"EDIT";
        case ControlKind::PushButton:
        case ControlKind::RadioButton:
        case ControlKind::CheckBox:
        case ControlKind::GroupBox:
            return L"BUTTON";
        case ControlKind::Timer:
        case ControlKind::FileDropTarget:
        case ControlKind::WebView:
            return nullptr;
    }
    return nullptr;
}

bool IsCombo(ControlKind kind) {
    return kind == ControlKind::DropDownList || kind == ControlKind::EditableDropDown;
}

// Timers and the drop target are not windows of their own.
bool HasWindow(ControlKind kind) {
    return KindClass(kind) != nullptr || kind == ControlKind::WebView;
}

// A combo box's window is as tall as the field and its open list together: at least 160 pixels at
// 96 DPI, so that the list shows several items.
constexpr int32_t kComboTotalHeight = 160;

// The row's place at `dpi`, with a combo box's total height.
model::Rect PlaceAtDpi(const model::ControlDescription& row, int32_t dpi) {
    model::Rect place = model::ScaleToDpi(row.rect, dpi);
    if (IsCombo(row.kind)) place.height = std::max(place.height, model::ScaleToDpi(kComboTotalHeight, dpi));
    return place;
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
            if (rows[i].parent == parent && KindClass(rows[i].kind) != nullptr) {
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

RECT CentredRect(int32_t width, int32_t height) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const LONG left = area.left + (area.right - area.left - width) / 2;
    const LONG top = area.top + (area.bottom - area.top - height) / 2;
    return RECT{left, top, left + width, top + height};
}

}  // namespace

WindowRuntime::WindowRuntime(HINSTANCE instance)
    : instance_(instance), highContrastQuery_(SystemHighContrast), highContrast_(SystemHighContrast()) {
    SetMessageFilter(this);
}

WindowRuntime::~WindowRuntime() {
    SetMessageFilter(nullptr);
    for (HWND hwnd : {warning_.hwnd, main_.hwnd}) {
        if (hwnd != nullptr && IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    for (auto& font : fonts_) {
        if (font.owned) DeleteObject(font.font);
    }
    for (auto& brush : brushes_) DeleteObject(brush.second);
}

bool WindowRuntime::RegisterClasses() {
    if (classesRegistered_) return true;
    for (const wchar_t* name : {model::kMainWindowClass, model::kWarningWindowClass}) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = instance_;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(IDI_APP));
        wc.hIconSm = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        wc.lpszClassName = name;
        if (RegisterClassExW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
    }
    classesRegistered_ = true;
    return true;
}

HWND WindowRuntime::Load(const model::WindowDescription& description) {
    WindowRecord* window = WindowOf(description.id);
    if (window == nullptr || window->hwnd != nullptr || !RegisterClasses()) return nullptr;
    window->description = &description;
    window->dpi = SystemDpi();
    window->built = false;
    creating_ = window;
    HWND hwnd = CreateTopLevel(description, window->dpi);
    creating_ = nullptr;
    if (hwnd == nullptr) return nullptr;
    window->hwnd = hwnd;
    // The centre of the work area may lie on a monitor of another scale than the system's.
    const int32_t dpi = WindowDpi(hwnd);
    if (dpi != window->dpi) {
        window->dpi = dpi;
        const RECT rect = CentredRect(model::ScaleToDpi(description.outerWidth, dpi),
                                      model::ScaleToDpi(description.outerHeight, dpi));
        SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    window->look.HoldCurrent();
    RecordControls(*window);
    PostMessageW(hwnd, kBuildControlsMessage, 0, 0);
    return hwnd;
}

// Every control of the window gets its record; the timers are armed now, on the window itself.
void WindowRuntime::RecordControls(const WindowRecord& window) {
    for (const auto& row : window.description->controls) {
        if (!IsValidControl(row.id)) continue;
        ControlRecord& record = controls_[static_cast<size_t>(row.id)];
        record = ControlRecord{};
        record.row = &row;
        record.window = window.description->id;
        if (IsCombo(row.kind)) record.list.Reset(row);
        if (row.kind == ControlKind::Timer && row.period > 0) {
            SetTimer(window.hwnd, static_cast<UINT_PTR>(model::WindowIdOf(row.id)),
                     static_cast<UINT>(row.period), nullptr);
            record.period = row.period;
            record.running = true;
        }
    }
}

void WindowRuntime::BuildControls(WindowRecord& window) {
    if (!window.AwaitsBuild()) return;
    window.built = true;
    // The controls look as they would have had they been created when the window was loaded.
    const ScopedActivation look(window.look.Handle());
    if (window.description->hasIcon) SetIcons(window.hwnd);
    CreateControls(window);
    FixStackingOrder(*window.description);
}

HWND WindowRuntime::CreateTopLevel(const model::WindowDescription& description, int32_t dpi) {
    const bool isMain = description.id == ControlId::MainWindow;
    DWORD style = WS_CLIPCHILDREN;
    DWORD exStyle = 0;
    if (description.titleBar) {
        style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    } else {
        // A fixed dialog frame without a title bar; its own taskbar entry although it has no caption.
        style |= WS_POPUP | WS_DLGFRAME;
        exStyle |= WS_EX_APPWINDOW;
    }
    if (description.topmost) exStyle |= WS_EX_TOPMOST;
    const RECT rect = CentredRect(model::ScaleToDpi(description.outerWidth, dpi),
                                  model::ScaleToDpi(description.outerHeight, dpi));
    return CreateWindowExW(exStyle, isMain ? model::kMainWindowClass : model::kWarningWindowClass,
                           GbkToWide(description.title).c_str(), style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, instance_, this);
}

void WindowRuntime::CreateControls(const WindowRecord& window) {
    const model::WindowDescription& description = *window.description;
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
            HWND parent = row.parent == description.id ? window.hwnd : ControlWindow(row.parent);
            if (parent == nullptr) continue;
            HWND hwnd = CreateControl(row, parent, groupStyles[i], window.dpi);
            controls_[static_cast<size_t>(row.id)].hwnd = hwnd;
        }
    }
}

HWND WindowRuntime::CreateControl(const model::ControlDescription& row, HWND parent, DWORD extraStyle,
                                  int32_t dpi) {
    const int id = model::WindowIdOf(row.id);
    const model::Rect place = PlaceAtDpi(row, dpi);
    if (row.kind == ControlKind::WebView) {
        // The browser control takes a large part of a second to make: it is built when the thread
        // next dispatches messages, during the created handler's wait, not before it.
        HWND host = webView_.Create(parent, id, place.left, place.top, place.width, place.height, nullptr,
                                    WebView::Embedding::Queued);
        MakeAccessible(host, row);
        return host;
    }
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | KindStyle(row) | extraStyle;
    if (row.visible) style |= WS_VISIBLE;
    if (row.disabled) style |= WS_DISABLED;
    if (row.tabStop) style |= WS_TABSTOP;
    const DWORD exStyle = row.kind == ControlKind::EditBox ? WS_EX_CLIENTEDGE : 0;
    HWND hwnd = CreateWindowExW(exStyle, KindClass(row.kind), GbkToWide(row.content).c_str(), style,
                                place.left, place.top, place.width, place.height, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    if (hwnd != nullptr) ApplyInitialState(controls_[static_cast<size_t>(row.id)], hwnd, dpi);
    return hwnd;
}

void WindowRuntime::ApplyInitialState(ControlRecord& record, HWND hwnd, int32_t dpi) {
    const model::ControlDescription& row = *record.row;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(row, dpi)), FALSE);
    if (IsCombo(row.kind)) {
        SetListItemHeight(hwnd, dpi);
        FillList(record, hwnd);
    }
    if (row.checked) SendMessageW(hwnd, BM_SETCHECK, BST_CHECKED, 0);
    if (row.kind == ControlKind::GroupBox) SubclassGroupBox(hwnd);
    if (row.input != nullptr) SubclassInputRule(hwnd, *row.input);
    MakeAccessible(hwnd, row);
}

// The combo box takes over what was kept in memory while it had no window.
void WindowRuntime::FillList(ControlRecord& record, HWND combo) {
    const PendingList& list = record.list;
    for (const auto& item : list.Items()) AppendListItem(combo, item.text, item.value);
    if (list.Selected() >= 0) SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(list.Selected()), 0);
    const std::wstring text = GbkToWide(list.Text());
    if (record.row->kind == ControlKind::EditableDropDown && WindowText(combo) != text)
        SetWindowTextW(combo, text.c_str());
    record.list = PendingList{};
}

void WindowRuntime::FixStackingOrder(const model::WindowDescription& description) {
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

void WindowRuntime::LayOutControls(const WindowRecord& window) {
    if (window.description == nullptr) return;
    for (const auto& row : window.description->controls) {
        HWND hwnd = ControlWindow(row.id);
        if (hwnd == nullptr) continue;
        if (KindClass(row.kind) != nullptr) {
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(row, window.dpi)), FALSE);
            if (IsCombo(row.kind)) SetListItemHeight(hwnd, window.dpi);
        }
        const model::Rect place = PlaceAtDpi(row, window.dpi);
        SetWindowPos(hwnd, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
    RedrawWindow(window.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void WindowRuntime::OnDpiChanged(HWND hwnd, int32_t dpi, const RECT* suggested) {
    WindowRecord* window = WindowOf(WindowIdOfHandle(hwnd));
    if (window == nullptr || dpi <= 0) return;
    window->dpi = dpi;
    if (suggested != nullptr) {
        SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    LayOutControls(*window);
}

HFONT WindowRuntime::FontFor(const model::ControlDescription& row, int32_t dpi) {
    const model::FontDescription& font = row.font;
    for (const auto& entry : fonts_) {
        if (entry.description.face == font.face && entry.description.height == font.height &&
            entry.description.weight == font.weight && entry.dpi == dpi)
            return entry.font;
    }
    bool stock = false;
    HFONT made = font.face.empty() ? CreateInterfaceFont(dpi, &stock)
                                   : CreateFontW(model::ScaleToDpi(font.height, dpi), 0, 0, 0, font.weight,
                                                 FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                 DEFAULT_PITCH | FF_DONTCARE, GbkToWide(font.face).c_str());
    if (made == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.push_back(FontRecord{font, dpi, made, !stock});
    return made;
}

HBRUSH WindowRuntime::BrushFor(COLORREF value) {
    for (const auto& entry : brushes_) {
        if (entry.first == value) return entry.second;
    }
    HBRUSH brush = CreateSolidBrush(value);
    brushes_.emplace_back(value, brush);
    return brush;
}

void WindowRuntime::NotifyCreated() {
    if (sink_ != nullptr) sink_->OnCreated();
}

HWND WindowRuntime::Handle(ControlId id) const {
    if (const WindowRecord* window = WindowOf(id)) return window->hwnd;
    return ControlWindow(id);
}

bool WindowRuntime::AnyWindowAlive() const {
    return main_.hwnd != nullptr || warning_.hwnd != nullptr;
}

WindowRuntime::ControlRecord* WindowRuntime::Find(ControlId id) {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

const WindowRuntime::ControlRecord* WindowRuntime::Find(ControlId id) const {
    return IsValidControl(id) ? &controls_[static_cast<size_t>(id)] : nullptr;
}

HWND WindowRuntime::ControlWindow(ControlId id) const {
    const ControlRecord* record = Find(id);
    if (record == nullptr) return nullptr;
    if (record->hwnd == nullptr && record->row != nullptr && HasWindow(record->row->kind)) {
        const WindowRecord* window = WindowOf(record->window);
        // Building does not change what any property reads, so it may happen behind a read.
        if (window != nullptr && window->AwaitsBuild())
            const_cast<WindowRuntime*>(this)->BuildControls(*const_cast<WindowRecord*>(window));
    }
    return record->hwnd;
}

PendingList* WindowRuntime::UnbuiltList(ControlId id) {
    ControlRecord* record = Find(id);
    if (record == nullptr || record->row == nullptr || !IsCombo(record->row->kind)) return nullptr;
    const WindowRecord* window = WindowOf(record->window);
    return window != nullptr && window->AwaitsBuild() ? &record->list : nullptr;
}

const PendingList* WindowRuntime::UnbuiltList(ControlId id) const {
    return const_cast<WindowRuntime*>(this)->UnbuiltList(id);
}

WindowRuntime::ControlRecord* WindowRuntime::RecordOf(HWND control) {
    if (control == nullptr) return nullptr;
    const int windowId = GetDlgCtrlID(control);
    ControlRecord* record = Find(static_cast<ControlId>(windowId - model::kControlIdBase));
    return record != nullptr && record->hwnd == control ? record : nullptr;
}

WindowRuntime::WindowRecord* WindowRuntime::WindowOf(ControlId id) {
    if (id == ControlId::MainWindow) return &main_;
    if (id == ControlId::WarningWindow) return &warning_;
    return nullptr;
}

const WindowRuntime::WindowRecord* WindowRuntime::WindowOf(ControlId id) const {
    if (id == ControlId::MainWindow) return &main_;
    if (id == ControlId::WarningWindow) return &warning_;
    return nullptr;
}

ControlId WindowRuntime::WindowIdOfHandle(HWND hwnd) const {
    if (hwnd != nullptr && hwnd == main_.hwnd) return ControlId::MainWindow;
    if (hwnd != nullptr && hwnd == warning_.hwnd) return ControlId::WarningWindow;
    return ControlId::None;
}

LRESULT CALLBACK WindowRuntime::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<WindowRuntime*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<WindowRuntime*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // Known from the first message on, so that messages sent during creation find their window.
        if (self->creating_ != nullptr) self->creating_->hwnd = hwnd;
    }
    if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->HandleMessage(hwnd, message, wParam, lParam);
}

LRESULT WindowRuntime::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case kBuildControlsMessage:
            if (WindowRecord* window = WindowOf(WindowIdOfHandle(hwnd))) BuildControls(*window);
            return 0;
        case kItemChosenMessage:
            if (sink_ != nullptr && ControlWindow(static_cast<ControlId>(wParam)) != nullptr)
                sink_->OnEvent(static_cast<ControlId>(wParam), model::EventKind::ItemChosen);
            return 0;
        case WM_TIMER: {
            const auto id = static_cast<ControlId>(static_cast<int32_t>(wParam) - model::kControlIdBase);
            const ControlRecord* record = Find(id);
            if (record != nullptr && record->running && sink_ != nullptr)
                sink_->OnEvent(id, model::EventKind::Tick);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return OnControlColor(hwnd, message, reinterpret_cast<HDC>(wParam),
                                  reinterpret_cast<HWND>(lParam));
        case WM_ERASEBKGND:
            return EraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
        case WM_SETCURSOR:
            if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
            break;
        case WM_ACTIVATE:
            OnActivate(hwnd, LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            OnSystemColors(message == WM_SYSCOLORCHANGE);
            break;
        case WM_DESTROY: {
            const ControlId window = WindowIdOfHandle(hwnd);
            if (sink_ != nullptr && window != ControlId::None)
                sink_->OnEvent(window, model::EventKind::Destroyed);
            if (window == ControlId::MainWindow) webView_.Destroy();
            return 0;
        }
        case WM_DPICHANGED:
            OnDpiChanged(hwnd, HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_NCDESTROY:
            OnNcDestroy(hwnd);
            break;
        default:
            break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void WindowRuntime::OnCommand(HWND control, UINT code) {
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

LRESULT WindowRuntime::OnControlColor(HWND window, UINT message, HDC dc, HWND control) {
    const ControlRecord* record = RecordOf(control);
    if (record == nullptr || record->row == nullptr)
        return DefWindowProcW(window, message, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    const DrawColors colors =
        ControlColors(record->row->textColor, record->row->background, highContrast_, GetSysColor);
    SetTextColor(dc, colors.text);
    SetBkColor(dc, colors.textBackground);
    return reinterpret_cast<LRESULT>(BrushFor(colors.fill));
}

LRESULT WindowRuntime::EraseBackground(HWND hwnd, HDC dc) {
    const WindowRecord* window = WindowOf(WindowIdOfHandle(hwnd));
    const model::Rgb color =
        window != nullptr && window->description != nullptr ? window->description->background : model::kWhite;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, BrushFor(WindowColor(color, highContrast_, GetSysColor)));
    return 1;
}

void WindowRuntime::SetHighContrastQuery(bool (*query)()) {
    highContrastQuery_ = query;
    OnSystemColors(false);
}

// A theme switched on or off, or its colours changed while on: both windows are drawn again at once.
void WindowRuntime::OnSystemColors(bool colorsChanged) {
    const bool on = highContrastQuery_();
    if (on == highContrast_ && !(colorsChanged && on)) return;
    highContrast_ = on;
    for (HWND window : {main_.hwnd, warning_.hwnd}) {
        if (window != nullptr)
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

bool WindowRuntime::OnSetCursor(HWND under, UINT hitTest) {
    const ControlRecord* record = RecordOf(under);
    if (record == nullptr || record->row == nullptr || !record->row->handCursor || hitTest != HTCLIENT)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

void WindowRuntime::OnActivate(HWND hwnd, bool active) {
    // Like a dialog: the control that had the focus gets it back when the window is activated again.
    HWND& saved = savedFocus_[hwnd == main_.hwnd ? 0 : 1];
    if (!active) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus)) saved = focus;
        return;
    }
    if (saved != nullptr && IsWindow(saved) && IsChild(hwnd, saved) && IsWindowVisible(saved) &&
        IsWindowEnabled(saved)) {
        SetFocus(saved);
        return;
    }
    SetFocus(hwnd);
}

void WindowRuntime::OnNcDestroy(HWND hwnd) {
    const ControlId windowId = WindowIdOfHandle(hwnd);
    WindowRecord* window = WindowOf(windowId);
    if (window == nullptr) return;
    window->hwnd = nullptr;
    window->look.Release();
    savedFocus_[windowId == ControlId::MainWindow ? 0 : 1] = nullptr;
    for (ControlRecord& record : controls_) {
        if (record.window != windowId) continue;
        record.hwnd = nullptr;
        record.running = false;  // the window's timers went with it
    }
    if (!AnyWindowAlive() && EventLoopStarted()) PostQuitMessage(0);
}

}  // namespace platform
