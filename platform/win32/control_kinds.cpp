// The control kinds of the window tables as Win32 classes and styles: one row per kind.
#include "platform/win32/control_kinds.h"

#include <array>

namespace platform::win32 {
namespace {

using model::ControlKind;

struct KindRow {
    ControlKind kind;
    Win32ControlKind win32;
};

// In the order of model::ControlKind (checked below).
constexpr std::array<KindRow, 11> kKinds{{
    {ControlKind::Label, {L"STATIC", SS_CENTERIMAGE | SS_NOPREFIX, 0}},
    {ControlKind::DropDownList, {L"COMBOBOX", CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL, 0}},
    {ControlKind::EditableDropDown, {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0}},
    {ControlKind::EditBox, {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE}},
    {ControlKind::PushButton, {L"BUTTON", BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | BS_MULTILINE, 0}},
    {ControlKind::RadioButton, {L"BUTTON", BS_AUTORADIOBUTTON | BS_MULTILINE, 0}},
    {ControlKind::CheckBox, {L"BUTTON", BS_AUTOCHECKBOX | BS_MULTILINE, 0}},
    {ControlKind::GroupBox, {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, 0}},
    {ControlKind::Timer, {nullptr, 0, 0}},
    {ControlKind::FileDropTarget, {nullptr, 0, 0}},
    {ControlKind::WebView, {nullptr, 0, 0}},
}};

constexpr bool InKindOrder() {
    for (size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<size_t>(kKinds[i].kind) != i) return false;
    }
    return static_cast<size_t>(ControlKind::WebView) + 1 == kKinds.size();
}
static_assert(InKindOrder(), "one row per control kind, in the enumeration's order");

DWORD AlignmentStyle(model::Align align, DWORD left, DWORD center, DWORD right) {
    switch (align) {
        case model::Align::Left:
            return left;
        case model::Align::Center:
            return center;
        case model::Align::Right:
            return right;
    }
    return left;
}

}  // namespace

const Win32ControlKind& Win32KindOf(ControlKind kind) {
    return kKinds[static_cast<size_t>(kind)].win32;
}

DWORD ControlStyle(const model::ControlDescription& row) {
    const DWORD style = Win32KindOf(row.kind).style;
    if (row.kind == ControlKind::Label)
        return style | AlignmentStyle(row.align, SS_LEFT, SS_CENTER, SS_RIGHT);
    if (row.kind == ControlKind::EditBox)
        return style | AlignmentStyle(row.align, ES_LEFT, ES_CENTER, ES_RIGHT) |
               (row.readOnly ? ES_READONLY : 0);
    return style;
}

bool HasWindow(ControlKind kind) {
    return Win32KindOf(kind).className != nullptr || kind == ControlKind::WebView;
}

}  // namespace platform::win32
