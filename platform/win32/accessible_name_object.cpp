// The standard accessible object of a control wrapped to give the control's accessible name.
#include "platform/win32/accessible_name_object.h"

#include <utility>

#include "model/accessible_name.h"
#include "platform/win32/native_text.h"

namespace platform::win32 {

using Microsoft::WRL::ComPtr;

std::wstring AccessibleNameOf(HWND hwnd, const model::ControlDescription& row) {
    // Only a label's name carries its text; the GBK round trip is lossless for the texts labels show.
    const core::Text caption =
        row.kind == model::ControlKind::Label ? WideToGbk(WindowText(hwnd)) : core::Text{};
    return GbkToWide(model::AccessibleName(row, caption));
}

ComPtr<AccessibleNameObject> AccessibleNameObject::Create(HWND hwnd, const model::ControlDescription& row) {
    // __uuidof throughout: the oleacc import library's IID_IAccessible is an import stub, not the GUID.
    ComPtr<IAccessible> inner;
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(inner.GetAddressOf()))) ||
        inner == nullptr)
        return nullptr;
    return MakeComObject<AccessibleNameObject>(hwnd, row, std::move(inner));
}

void AccessibleNameObject::Detach() {
    if (inner_ == nullptr) return;
    inner_.Reset();
    hwnd_ = nullptr;
    // Releases what COM holds for clients in other processes: their next call fails at once.
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

HRESULT AccessibleNameObject::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    if ((riid == __uuidof(IEnumVARIANT) || riid == __uuidof(IOleWindow)) && inner_ != nullptr)
        return inner_->QueryInterface(riid, object);
    return E_NOINTERFACE;
}

HRESULT AccessibleNameObject::GetTypeInfoCount(UINT* count) {
    return Forward([&](IAccessible* a) { return a->GetTypeInfoCount(count); });
}

HRESULT AccessibleNameObject::GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) {
    return Forward([&](IAccessible* a) { return a->GetTypeInfo(index, lcid, info); });
}

HRESULT AccessibleNameObject::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) {
    return Forward([&](IAccessible* a) { return a->GetIDsOfNames(riid, names, count, lcid, ids); });
}

HRESULT AccessibleNameObject::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) {
    return Forward([&](IAccessible* a) {
        return a->Invoke(id, riid, lcid, flags, params, result, exception, argumentError);
    });
}

HRESULT AccessibleNameObject::get_accParent(IDispatch** parent) {
    return Forward([&](IAccessible* a) { return a->get_accParent(parent); });
}

HRESULT AccessibleNameObject::get_accChildCount(LONG* count) {
    return Forward([&](IAccessible* a) { return a->get_accChildCount(count); });
}

HRESULT AccessibleNameObject::get_accChild(VARIANT child, IDispatch** object) {
    return Forward([&](IAccessible* a) { return a->get_accChild(child, object); });
}

HRESULT AccessibleNameObject::get_accName(VARIANT child, BSTR* name) {
    if (name == nullptr) return E_POINTER;
    if (inner_ == nullptr) return RPC_E_DISCONNECTED;
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
        return Forward([&](IAccessible* a) { return a->get_accName(child, name); });
    const std::wstring text = AccessibleNameOf(hwnd_, *row_);
    *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleNameObject::get_accValue(VARIANT child, BSTR* value) {
    return Forward([&](IAccessible* a) { return a->get_accValue(child, value); });
}

HRESULT AccessibleNameObject::get_accDescription(VARIANT child, BSTR* description) {
    return Forward([&](IAccessible* a) { return a->get_accDescription(child, description); });
}

HRESULT AccessibleNameObject::get_accRole(VARIANT child, VARIANT* role) {
    return Forward([&](IAccessible* a) { return a->get_accRole(child, role); });
}

HRESULT AccessibleNameObject::get_accState(VARIANT child, VARIANT* state) {
    return Forward([&](IAccessible* a) { return a->get_accState(child, state); });
}

HRESULT AccessibleNameObject::get_accHelp(VARIANT child, BSTR* help) {
    return Forward([&](IAccessible* a) { return a->get_accHelp(child, help); });
}

HRESULT AccessibleNameObject::get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) {
    return Forward([&](IAccessible* a) { return a->get_accHelpTopic(file, child, topic); });
}

HRESULT AccessibleNameObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return Forward([&](IAccessible* a) { return a->get_accKeyboardShortcut(child, shortcut); });
}

HRESULT AccessibleNameObject::get_accFocus(VARIANT* child) {
    return Forward([&](IAccessible* a) { return a->get_accFocus(child); });
}

HRESULT AccessibleNameObject::get_accSelection(VARIANT* children) {
    return Forward([&](IAccessible* a) { return a->get_accSelection(children); });
}

HRESULT AccessibleNameObject::get_accDefaultAction(VARIANT child, BSTR* action) {
    return Forward([&](IAccessible* a) { return a->get_accDefaultAction(child, action); });
}

HRESULT AccessibleNameObject::accSelect(LONG flags, VARIANT child) {
    return Forward([&](IAccessible* a) { return a->accSelect(flags, child); });
}

HRESULT AccessibleNameObject::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) {
    return Forward([&](IAccessible* a) { return a->accLocation(left, top, width, height, child); });
}

HRESULT AccessibleNameObject::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    return Forward([&](IAccessible* a) { return a->accNavigate(direction, start, end); });
}

HRESULT AccessibleNameObject::accHitTest(LONG x, LONG y, VARIANT* child) {
    return Forward([&](IAccessible* a) { return a->accHitTest(x, y, child); });
}

HRESULT AccessibleNameObject::accDoDefaultAction(VARIANT child) {
    return Forward([&](IAccessible* a) { return a->accDoDefaultAction(child); });
}

HRESULT AccessibleNameObject::put_accName(VARIANT child, BSTR name) {
    return Forward([&](IAccessible* a) { return a->put_accName(child, name); });
}

HRESULT AccessibleNameObject::put_accValue(VARIANT child, BSTR value) {
    return Forward([&](IAccessible* a) { return a->put_accValue(child, value); });
}

}  // namespace platform::win32
