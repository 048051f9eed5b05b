#pragma once

#include <windows.h>

namespace platform::win32 {

// One object per window, in the shape of the classic BaseWindow<T>: the window procedure attaches
// the object (`this`, passed to CreateWindowExW) at WM_NCCREATE, before any other message, and hands
// every message from then on to T::HandleMessage. After WM_NCDESTROY the object is detached and
// Hwnd() is null again. Every window class the program registers is served this way.
//
//   class MyWindow : public BaseWindow<MyWindow> {
//       friend BaseWindow<MyWindow>;
//       LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
//   };
template <typename T>
class BaseWindow {
  public:
    HWND Hwnd() const { return hwnd_; }

    // Registers the class `wc` describes (its name, cursor, background, icons) with this window
    // procedure in the program's module; true also when it is registered already.
    static bool RegisterWindowClass(WNDCLASSEXW wc) {
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = WindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }

  protected:
    BaseWindow() = default;
    ~BaseWindow() = default;
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    // Creates the window with this object attached; null when creation failed.
    HWND CreateAttached(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, int left,
                        int top, int width, int height, HWND parent, int id) {
        return CreateWindowExW(exStyle, className, title, style, left, top, width, height, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                               static_cast<T*>(this));
    }

  private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        T* self = nullptr;
        if (message == WM_NCCREATE) {
            self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            // Known from the first message on, so that messages sent during creation find their window.
            self->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        } else {
            self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        }
        if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
        const LRESULT result = self->HandleMessage(message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            self->hwnd_ = nullptr;
        }
        return result;
    }

    HWND hwnd_ = nullptr;
};

}  // namespace platform::win32
