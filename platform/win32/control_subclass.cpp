// The two control subclasses: a group box that passes its children's notifications on, and an edit
// box that follows an input rule.
#include "platform/win32/control_subclass.h"

#include <commctrl.h>

#include <string>

#include "platform/win32/native_text.h"
#include "platform/win32/private_messages.h"

namespace platform::win32 {
namespace {

bool IsForwardedToParent(UINT message) {
    return message == WM_COMMAND || message == WM_NOTIFY ||
           (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

// A group box draws only its frame and caption, and its parent does not paint below its children:
// fill the inside with the background the parent gives the group box.
bool EraseWithParentBrush(HWND hwnd, HDC dc) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) return false;
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
    if (brush == nullptr) return false;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(dc, &client, brush);
    return true;
}

LRESULT CALLBACK GroupBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (IsForwardedToParent(message)) {
        if (HWND parent = GetParent(hwnd)) return SendMessageW(parent, message, wParam, lParam);
    }
    if (message == WM_ERASEBKGND && EraseWithParentBrush(hwnd, reinterpret_cast<HDC>(wParam))) return 1;
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, GroupBoxProc, kGroupBoxSubclass);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void NormalizeText(HWND edit, const model::InputRule& rule) {
    const core::Text shown = WideToGbk(WindowText(edit));
    const core::Text normalized = rule.normalize(shown);
    if (normalized == shown) return;
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SetWindowTextW(edit, GbkToWide(normalized).c_str());
    SendMessageW(edit, EM_SETSEL, end, end);
}

LRESULT CALLBACK InputRuleProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR data) {
    const auto& rule = *reinterpret_cast<const model::InputRule*>(data);
    switch (message) {
        case WM_CHAR:
            if (!rule.accepts(static_cast<uint32_t>(wParam))) return 0;
            break;
        case WM_KILLFOCUS: {
            const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
            NormalizeText(hwnd, rule);
            return result;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, InputRuleProc, kInputRuleSubclass);
            break;
        default:
            break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

bool SubclassGroupBox(HWND groupBox) {
    return SetWindowSubclass(groupBox, GroupBoxProc, kGroupBoxSubclass, 0) != FALSE;
}

bool SubclassInputRule(HWND edit, const model::InputRule& rule) {
    return SetWindowSubclass(edit, InputRuleProc, kInputRuleSubclass, reinterpret_cast<DWORD_PTR>(&rule)) !=
           FALSE;
}

}  // namespace platform::win32
