// The announcement strip: a white host window holding the WebBrowser control, activated in place
// through WebViewSite and navigated once. Every step of the control's set-up is checked; when the
// control cannot be created (no browser engine) the host stays, white and empty, so the window
// around it keeps its layout and the program goes on.
#include "platform/win32/announcement_view.h"

#include <exdisp.h>
#include <ole2.h>
#include <wrl/client.h>

#include <string>
#include <utility>

#include "platform/win32/base_window.h"
#include "platform/win32/com_object.h"
#include "platform/win32/private_messages.h"
#include "platform/win32/program_path.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/web_view_site.h"

namespace platform::win32 {
namespace {

using Microsoft::WRL::ComPtr;

constexpr wchar_t kHostClass[] = L"HezhouTimer.WebViewHost";
// The page the program carries (resources/announcement.html). Only the band 2..337 x 12..33 of the page
// is visible in the program: its text is styled to stay inside it.
constexpr wchar_t kResourcePage[] = L"announcement.html";
// Text size on the control's scale of 0 (smallest) to 4 (largest).
constexpr LONG kTextSize = 2;

// "AnnouncementView: <step> failed, 0x<result>" on the debugger's output.
void Report(const wchar_t* step, HRESULT result) {
    std::wstring line = std::wstring(L"AnnouncementView: ") + step + L" failed, 0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        line += L"0123456789ABCDEF"[(static_cast<unsigned long>(result) >> shift) & 0xF];
    line += L'\n';
    OutputDebugStringW(line.c_str());
}

bool IsInputMessage(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

// The host window and the browser control in it: one object per strip, attached to its window.
class AnnouncementView::HostWindow : public BaseWindow<HostWindow> {
  public:
    std::wstring pendingAddress;  // the address of a queued embedding

    static bool RegisterHostClass() {
        WNDCLASSEXW wc{};
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kHostClass;
        return RegisterWindowClass(wc);
    }
    bool Create(HWND parent, int id, int left, int top, int width, int height) {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP;
        return CreateAttached(0, kHostClass, L"", style, left, top, width, height, parent, id) != nullptr;
    }

    bool HasBrowser() const { return browser_ != nullptr; }

    // Creates the control in the host and starts loading `address`. False when there is no control.
    bool Embed(const std::wstring& address) {
        if (!CreateBrowser()) return false;
        Configure();
        Navigate(address);
        return true;
    }

    bool TranslateAccelerator(MSG& message) {
        if (object_ == nullptr) return false;
        ComPtr<IOleInPlaceActiveObject> active;
        if (FAILED(object_.As(&active))) return false;
        return active->TranslateAccelerator(&message) == S_OK;
    }

    // Deactivates and releases the control and the site; the host window is left alone. The members
    // are cleared first, so that messages the control sends while it closes find no control.
    void ReleaseBrowser() {
        browser_.Reset();
        const ComPtr<IOleObject> object = std::move(object_);
        const ComPtr<WebViewSite> site = std::move(site_);
        if (object != nullptr) {
            ComPtr<IOleInPlaceObject> inPlace;
            if (SUCCEEDED(object.As(&inPlace))) inPlace->InPlaceDeactivate();
            object->Close(OLECLOSE_NOSAVE);
            object->SetClientSite(nullptr);
        }
        if (site != nullptr) site->Detach();
    }

  private:
    friend BaseWindow<HostWindow>;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
            case WM_SIZE:
                FitToHost();
                return 0;
            case kEmbedBrowserMessage:
                if (!HasBrowser()) Embed(std::exchange(pendingAddress, {}));
                return 0;
            case WM_SETFOCUS:
                Activate();
                return 0;
            case WM_DESTROY:
                ReleaseBrowser();
                return 0;
            default:
                return DefWindowProcW(Hwnd(), message, wParam, lParam);
        }
    }

    void FitToHost() {
        ComPtr<IOleInPlaceObject> inPlace;
        if (object_ == nullptr || Hwnd() == nullptr || FAILED(object_.As(&inPlace))) return;
        RECT rect{};
        GetClientRect(Hwnd(), &rect);
        inPlace->SetObjectRects(&rect, &rect);
    }

    // Gives the keyboard focus to the control's own window (the user tabbed into the strip).
    void Activate() {
        if (object_ == nullptr || Hwnd() == nullptr) return;
        RECT rect{};
        GetClientRect(Hwnd(), &rect);
        const HRESULT result = object_->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site_.Get(), 0, Hwnd(), &rect);
        if (FAILED(result)) Report(L"DoVerb(UIACTIVATE)", result);
    }

    bool CreateBrowser() {
        ComPtr<IOleObject> object;
        HRESULT result =
            CoCreateInstance(__uuidof(WebBrowser), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IOleObject),
                             reinterpret_cast<void**>(object.GetAddressOf()));
        if (FAILED(result)) {
            Report(L"CoCreateInstance(WebBrowser)", result);
            return false;
        }
        object_ = object;
        site_ = MakeComObject<WebViewSite>(Hwnd());
        result = object_->SetClientSite(site_.Get());
        if (FAILED(result)) return Fail(L"SetClientSite", result);
        RECT rect{};
        GetClientRect(Hwnd(), &rect);
        result = object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site_.Get(), 0, Hwnd(), &rect);
        if (FAILED(result)) return Fail(L"DoVerb(INPLACEACTIVATE)", result);
        result = object_.As(&browser_);
        if (FAILED(result)) return Fail(L"QueryInterface(IWebBrowser2)", result);
        return true;
    }

    bool Fail(const wchar_t* step, HRESULT result) {
        Report(step, result);
        ReleaseBrowser();
        return false;
    }

    // Pages come from the network, the control may show its own dialogs, and the text is the middle
    // size. A setting that fails leaves the control's default; the page still loads.
    void Configure() {
        HRESULT result = browser_->put_Offline(VARIANT_FALSE);
        if (FAILED(result)) Report(L"put_Offline", result);
        result = browser_->put_Silent(VARIANT_FALSE);
        if (FAILED(result)) Report(L"put_Silent", result);
        VARIANT size;
        VariantInit(&size);
        V_VT(&size) = VT_I4;
        V_I4(&size) = kTextSize;
        // Some engines refuse the zoom command before a document exists; the size is cosmetic.
        browser_->ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &size, nullptr);
    }

    void Navigate(const std::wstring& address) {
        const ScopedBstr url(address.empty() ? std::wstring_view(L"about:blank")
                                             : std::wstring_view(address));
        if (url.Get() == nullptr) {
            Report(L"SysAllocString", E_OUTOFMEMORY);
            return;
        }
        VARIANT none;
        VariantInit(&none);
        const HRESULT result = browser_->Navigate(url.Get(), &none, &none, &none, &none);
        if (FAILED(result)) Report(L"Navigate", result);
    }

    ComPtr<IOleObject> object_;
    ComPtr<IWebBrowser2> browser_;
    ComPtr<WebViewSite> site_;
};

AnnouncementView::AnnouncementView() = default;

AnnouncementView::~AnnouncementView() {
    Destroy();
}

HWND AnnouncementView::Create(HWND parent, int id, int left, int top, int width, int height,
                              const wchar_t* address, Embedding embedding) {
    if (host_ != nullptr && host_->Hwnd() != nullptr) return host_->Hwnd();
    if (!HostWindow::RegisterHostClass()) return nullptr;
    if (host_ == nullptr) host_ = std::make_unique<HostWindow>();
    if (!host_->Create(parent, id, left, top, width, height)) return nullptr;
    std::wstring target = address != nullptr ? std::wstring(address) : DefaultAddress();
    switch (embedding) {
        case Embedding::Now:
            host_->Embed(target);
            break;
        case Embedding::Queued:
            host_->pendingAddress = std::move(target);
            PostMessageW(host_->Hwnd(), kEmbedBrowserMessage, 0, 0);
            break;
    }
    return host_->Hwnd();
}

bool AnnouncementView::TranslateAccelerator(MSG& message) {
    HWND host = Host();
    if (host == nullptr || !IsInputMessage(message.message)) return false;
    HWND focus = GetFocus();
    if (focus == nullptr || (focus != host && !IsChild(host, focus))) return false;
    return host_->TranslateAccelerator(message);
}

bool AnnouncementView::HasBrowser() const {
    return host_ != nullptr && host_->HasBrowser();
}

HWND AnnouncementView::Host() const {
    return host_ != nullptr ? host_->Hwnd() : nullptr;
}

void AnnouncementView::Destroy() {
    if (host_ == nullptr) return;
    host_->ReleaseBrowser();
    if (host_->Hwnd() != nullptr) DestroyWindow(host_->Hwnd());
}

std::wstring AnnouncementView::DefaultAddress() {
    const wchar_t* configured = ConfiguredAnnouncementAddress();
    if (configured != nullptr && configured[0] != L'\0') return configured;
    const std::wstring path = ProgramPath();
    if (path.empty()) return {};
    return L"res://" + path + L"/" + kResourcePage;
}

}  // namespace platform::win32
