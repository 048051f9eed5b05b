// A top-level window of the program as one object: its creation from the table, and every message it
// receives (the handling of its controls' notifications lies with ProgramWindows).
#include "platform/win32/top_level_window.h"

#include "model/dpi_scale.h"
#include "platform/win32/display_scale.h"
#include "platform/win32/draw_colors.h"
#include "platform/win32/native_text.h"
#include "platform/win32/private_messages.h"
#include "platform/win32/program_windows.h"
#include "platform/win32/window_class_names.h"
#include "resources/resource_ids.h"

namespace platform::win32 {
namespace {

bool RegisterClasses() {
    HINSTANCE module = GetModuleHandleW(nullptr);
    for (const wchar_t* name : {kMainWindowClass, kWarningWindowClass}) {
        WNDCLASSEXW wc{};
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hIcon = LoadIconW(module, MAKEINTRESOURCEW(IDI_APP));
        wc.hIconSm = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        wc.lpszClassName = name;
        if (!BaseWindow<TopLevelWindow>::RegisterWindowClass(wc)) return false;
    }
    return true;
}

RECT CentredRect(int32_t width, int32_t height) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    const LONG left = area.left + (area.right - area.left - width) / 2;
    const LONG top = area.top + (area.bottom - area.top - height) / 2;
    return RECT{left, top, left + width, top + height};
}

}  // namespace

bool TopLevelWindow::Create(const model::WindowDescription& description) {
    // Registered at the first window's creation, once for the process (the program has one thread).
    static const bool registered = RegisterClasses();
    if (Hwnd() != nullptr || !registered) return false;
    description_ = &description;
    dpi_ = SystemDpi();
    built_ = false;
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
    const bool isMain = description.id == model::ControlId::MainWindow;
    RECT rect = CentredRect(model::ScaleToDpi(description.outerWidth, dpi_),
                            model::ScaleToDpi(description.outerHeight, dpi_));
    if (CreateAttached(exStyle, isMain ? kMainWindowClass : kWarningWindowClass,
                       GbkToWide(description.title).c_str(), style, rect.left, rect.top,
                       rect.right - rect.left, rect.bottom - rect.top, nullptr, 0) == nullptr)
        return false;
    // The centre of the work area may lie on a monitor of another scale than the system's.
    const int32_t dpi = WindowDpi(Hwnd());
    if (dpi != dpi_) {
        dpi_ = dpi;
        rect = CentredRect(model::ScaleToDpi(description.outerWidth, dpi),
                           model::ScaleToDpi(description.outerHeight, dpi));
        SetWindowPos(Hwnd(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    look_.HoldCurrent();
    return true;
}

LRESULT TopLevelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == StopRequestMessage() && message != 0 && Id() == model::ControlId::MainWindow)
        return owner_.OnStopRequest();
    switch (message) {
        case WM_COMMAND:
            owner_.OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            return 0;
        case kBuildControlsMessage:
            owner_.BuildControls(*this);
            return 0;
        case kItemChosenMessage:
            owner_.OnItemChosen(static_cast<model::ControlId>(wParam));
            return 0;
        case WM_TIMER:
            owner_.OnTimer(static_cast<int32_t>(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
            return owner_.OnControlColor(Hwnd(), message, reinterpret_cast<HDC>(wParam),
                                         reinterpret_cast<HWND>(lParam));
        case WM_ERASEBKGND:
            return EraseBackground(reinterpret_cast<HDC>(wParam));
        case WM_SETCURSOR:
            if (owner_.OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
            break;
        case WM_ACTIVATE:
            OnActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            owner_.OnSystemColors(message == WM_SYSCOLORCHANGE);
            break;
        case WM_DESTROY:
            owner_.OnDestroy(*this);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_NCDESTROY:
            look_.Release();
            savedFocus_ = nullptr;
            owner_.OnNcDestroy(*this);
            break;
        default:
            break;
    }
    return DefWindowProcW(Hwnd(), message, wParam, lParam);
}

LRESULT TopLevelWindow::EraseBackground(HDC dc) {
    const model::Rgb color = description_ != nullptr ? description_->background : model::kWhite;
    RECT client;
    GetClientRect(Hwnd(), &client);
    FillRect(dc, &client, owner_.brushes_.BrushFor(WindowColor(color, owner_.highContrast_, GetSysColor)));
    return 1;
}

void TopLevelWindow::OnActivate(bool active) {
    // Like a dialog: the control that had the focus gets it back when the window is activated again.
    if (!active) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Hwnd(), focus)) savedFocus_ = focus;
        return;
    }
    if (savedFocus_ != nullptr && IsWindow(savedFocus_) && IsChild(Hwnd(), savedFocus_) &&
        IsWindowVisible(savedFocus_) && IsWindowEnabled(savedFocus_)) {
        SetFocus(savedFocus_);
        return;
    }
    SetFocus(Hwnd());
}

void TopLevelWindow::OnDpiChanged(int32_t dpi, const RECT* suggested) {
    if (description_ == nullptr || dpi <= 0) return;
    dpi_ = dpi;
    if (suggested != nullptr) {
        SetWindowPos(Hwnd(), nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    owner_.LayOutControls(*this);
}

}  // namespace platform::win32
