// Accessible names and live regions for the controls: through the system's dynamic annotation where it
// has one, else through a WM_GETOBJECT answer (accessible_name_object.cpp).
#include "platform/win32/accessibility.h"

#include <commctrl.h>
#include <oleacc.h>
#include <wrl/client.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/accessible_name_object.h"
#include "platform/win32/com_object.h"
#include "platform/win32/private_messages.h"

namespace platform::win32 {
namespace {

using Microsoft::WRL::ComPtr;

// The annotation service's identifiers, spelled out here (the headers declare no __uuidof for them): the
// uuid library's definitions would bring its whole GUID table into the program.
constexpr GUID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kAccPropServerInterface = {
    0x76c0dbbb, 0x15e0, 0x4e7b, {0xb6, 0x1b, 0x20, 0xee, 0xea, 0x20, 0x01, 0xe0}};
constexpr GUID kNameProperty = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};

// UI Automation's LiveSetting property (LiveSetting_Property_GUID) and its value Polite.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED, declared by the headers only for Windows 8 and later; older systems
// pass the event on to hooks like any other.
constexpr DWORD kLiveRegionChanged = 0x8019;

// Serves a control's name to the system's annotation: computed when a client asks, so that a label's
// name follows its text.
class AccessibleNameServer final : public ComObject<IAccPropServer> {
  public:
    AccessibleNameServer(HWND hwnd, const model::ControlDescription& row) : hwnd_(hwnd), row_(row) {}
    // The control is gone: no name from now on.
    void Detach() { hwnd_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (riid != __uuidof(IUnknown) && riid != kAccPropServerInterface) return E_NOINTERFACE;
        *object = static_cast<IAccPropServer*>(this);
        AddRef();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetPropValue(const BYTE*, DWORD, MSAAPROPID property, VARIANT* value,
                                           BOOL* hasProperty) override {
        if (value == nullptr || hasProperty == nullptr) return E_POINTER;
        VariantInit(value);
        *hasProperty = FALSE;
        if (hwnd_ == nullptr || property != kNameProperty) return S_OK;
        const std::wstring name = AccessibleNameOf(hwnd_, row_);
        value->bstrVal = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
        if (value->bstrVal == nullptr) return E_OUTOFMEMORY;
        value->vt = VT_BSTR;
        *hasProperty = TRUE;
        return S_OK;
    }

  private:
    HWND hwnd_;
    const model::ControlDescription& row_;
};

// What a named control holds from its creation to its destruction: its annotations, or the object it
// gives for WM_GETOBJECT.
class AccessibleControl {
  public:
    AccessibleControl(HWND hwnd, const model::ControlDescription& row, bool live) : hwnd_(hwnd), row_(row) {
        // Fails where COM is not initialised or the system has no annotation service: the name then
        // comes from WM_GETOBJECT.
        CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, kAccPropServicesInterface,
                         reinterpret_cast<void**>(annotations_.GetAddressOf()));
        if (!row.accessibleName.empty()) nameAnnotated_ = AnnotateName();
        if (live) AnnotateLiveSetting();
    }

    ~AccessibleControl() {
        if (annotations_ != nullptr && !annotated_.empty()) {
            annotations_->ClearHwndProps(hwnd_, OBJID_CLIENT, CHILDID_SELF, annotated_.data(),
                                         static_cast<int>(annotated_.size()));
        }
        if (nameServer_ != nullptr) nameServer_->Detach();
        if (object_ != nullptr) object_->Detach();
    }

    // The wrapped standard object for a client that asks for the control's client object; false when
    // the annotation names the control or the object cannot be given.
    bool AnswerGetObject(WPARAM flags, LPARAM objectId, LRESULT* result) {
        if (nameAnnotated_ || row_.accessibleName.empty()) return false;
        if (static_cast<LONG>(static_cast<DWORD>(objectId)) != OBJID_CLIENT) return false;
        if (object_ == nullptr) object_ = AccessibleNameObject::Create(hwnd_, row_);
        if (object_ == nullptr) return false;
        // A positive value refers to the marshalled object; a failure is a negative HRESULT.
        *result = LresultFromObject(__uuidof(IAccessible), flags, static_cast<IAccessible*>(object_.Get()));
        return *result > 0;
    }

  private:
    bool AnnotateName() {
        if (annotations_ == nullptr) return false;
        nameServer_ = MakeComObject<AccessibleNameServer>(hwnd_, row_);
        const MSAAPROPID property = kNameProperty;
        if (FAILED(annotations_->SetHwndPropServer(hwnd_, OBJID_CLIENT, CHILDID_SELF, &property, 1,
                                                   nameServer_.Get(), ANNO_THIS))) {
            nameServer_.Reset();
            return false;
        }
        annotated_.push_back(property);
        return true;
    }

    void AnnotateLiveSetting() {
        if (annotations_ == nullptr) return;
        VARIANT polite;
        VariantInit(&polite);
        polite.vt = VT_I4;
        polite.lVal = kPolite;
        if (SUCCEEDED(
                annotations_->SetHwndProp(hwnd_, OBJID_CLIENT, CHILDID_SELF, kLiveSettingProperty, polite)))
            annotated_.push_back(kLiveSettingProperty);
    }

    HWND hwnd_;
    const model::ControlDescription& row_;
    ComPtr<IAccPropServices> annotations_;
    std::vector<MSAAPROPID> annotated_;  // the properties to clear when the control goes
    ComPtr<AccessibleNameServer> nameServer_;
    bool nameAnnotated_ = false;
    ComPtr<AccessibleNameObject> object_;  // made at the first request
};

LRESULT CALLBACK AccessibleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
    auto* control = reinterpret_cast<AccessibleControl*>(data);
    if (message == WM_GETOBJECT) {
        LRESULT result = 0;
        if (control->AnswerGetObject(wParam, lParam, &result)) return result;
    } else if (message == WM_NCDESTROY) {
        // The subclass owned the control's record since Attach; it goes with the window.
        const std::unique_ptr<AccessibleControl> owned(control);
        RemoveWindowSubclass(hwnd, AccessibleProc, kAccessibleSubclass);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void Attach(HWND hwnd, const model::ControlDescription& row, bool live) {
    auto control = std::make_unique<AccessibleControl>(hwnd, row, live);
    // Once the subclass is in place it owns the record (AccessibleProc frees it at WM_NCDESTROY).
    if (SetWindowSubclass(hwnd, AccessibleProc, kAccessibleSubclass,
                          reinterpret_cast<DWORD_PTR>(control.get())))
        control.release();
}

}  // namespace

void MakeAccessible(HWND hwnd, const model::ControlDescription& row) {
    if (hwnd == nullptr || (row.accessibleName.empty() && !row.liveRegion)) return;
    Attach(hwnd, row, row.liveRegion);
    // The edit field of a combo box is what has the keyboard focus: a screen reader names it too.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (model::IsComboBox(row.kind) && !row.accessibleName.empty() && GetComboBoxInfo(hwnd, &info) &&
        info.hwndItem != nullptr && info.hwndItem != hwnd)
        Attach(info.hwndItem, row, false);
}

void AnnounceChange(HWND hwnd) {
    if (hwnd != nullptr) NotifyWinEvent(kLiveRegionChanged, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace platform::win32
