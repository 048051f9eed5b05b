#pragma once

#include <oleacc.h>
#include <windows.h>
#include <wrl/client.h>

#include <string>

#include "model/window_description.h"
#include "platform/win32/com_object.h"

namespace platform::win32 {

// The accessible name the control `hwnd` of `row` has now: the row's name, a label's followed by the
// text it shows (model::AccessibleName); empty when the row names none.
std::wstring AccessibleNameOf(HWND hwnd, const model::ControlDescription& row);

// The system's standard accessible object of a control's client area with the name its row gives:
// get_accName of the object itself answers AccessibleNameOf; everything else, children included, is
// the standard object's. What a control returns for WM_GETOBJECT where the system has no dynamic
// annotation.
//
// A client may keep the object after the control is gone: Detach (called when the control is being
// destroyed) drops the standard object and cuts off clients in other processes; from then on every
// call fails with RPC_E_DISCONNECTED and the object lives on only as long as someone holds it.
class AccessibleNameObject final : public ComObject<IAccessible> {
  public:
    AccessibleNameObject(HWND hwnd, const model::ControlDescription& row,
                         Microsoft::WRL::ComPtr<IAccessible> inner)
        : hwnd_(hwnd), row_(&row), inner_(std::move(inner)) {}

    // A new object, or null when the system gives no standard object.
    static Microsoft::WRL::ComPtr<AccessibleNameObject> Create(HWND hwnd,
                                                               const model::ControlDescription& row);
    void Detach();

    // IUnknown: IAccessible and IDispatch are this object; IEnumVARIANT and IOleWindow (the children
    // and the window) are the standard object's. The count is ComObject's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  private:
    // Calls `call` on the standard object, or fails once the control is gone. The object is held for
    // the call: a call that destroys the control (a default action) detaches this one meanwhile.
    template <typename Call>
    HRESULT Forward(Call call) {
        const Microsoft::WRL::ComPtr<IAccessible> inner = inner_;
        return inner != nullptr ? call(inner.Get()) : RPC_E_DISCONNECTED;
    }

    HWND hwnd_;
    const model::ControlDescription* row_;
    Microsoft::WRL::ComPtr<IAccessible> inner_;
};

}  // namespace platform::win32
