#pragma once

// What an assistive technology does to read a window: its client object, and the object's own name and
// role (MSAA). Shared by the in-process and the end-to-end accessibility tests.
#include <ole2.h>
#include <oleacc.h>

#include <string>

namespace accessible_client {

inline VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The client object of a window, as AccessibleObjectFromWindow gives it; null when it fails.
inline IAccessible* ClientObject(HWND hwnd) {
    IAccessible* object = nullptr;
    if (hwnd == nullptr || FAILED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                                             reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

// The object's name; false (and `result` set) when the call fails.
inline bool ReadName(IAccessible* object, std::wstring* name, HRESULT* result = nullptr) {
    BSTR text = nullptr;
    const HRESULT hr = object->get_accName(Self(), &text);
    if (result != nullptr) *result = hr;
    if (FAILED(hr)) return false;
    name->assign(text != nullptr ? text : L"", text != nullptr ? SysStringLen(text) : 0);
    SysFreeString(text);
    return true;
}

// The object's role; -1 when it has none.
inline LONG RoleOf(IAccessible* object) {
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(Self(), &role)) || role.vt != VT_I4) return -1;
    return role.lVal;
}

// The role the system's standard object gives the window's class, made in this process (under Wine the
// text role for edit fields, the generic client role for combo boxes, labels and buttons); -2 when the
// object cannot be made.
inline LONG StandardRole(HWND hwnd) {
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))))
        return -2;
    const LONG role = RoleOf(standard);
    standard->Release();
    return role;
}

}  // namespace accessible_client
