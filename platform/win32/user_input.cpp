// A user's clicks, choices, typing and drops, carried out on the program's own windows with the
// messages real input sends.
#include "platform/win32/user_input.h"

#include "platform/win32/event_loop.h"

namespace platform::win32 {

using model::ControlId;

HWND SystemUserInput::Reachable(ControlId id) const {
    HWND control = windows_.Handle(id);
    for (HWND hwnd = control; hwnd != nullptr; hwnd = GetAncestor(hwnd, GA_PARENT)) {
        const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
        if ((style & WS_VISIBLE) == 0 || (style & WS_DISABLED) != 0) return nullptr;
        if ((style & WS_CHILD) == 0) break;
    }
    return control;
}

bool SystemUserInput::Click(ControlId id) {
    HWND button = Reachable(id);
    if (button == nullptr) return false;
    SendMessageW(button, BM_CLICK, 0, 0);
    return true;
}

bool SystemUserInput::Choose(ControlId list, int32_t index) {
    HWND combo = Reachable(list);
    if (combo == nullptr || index < 0 || index >= SendMessageW(combo, CB_GETCOUNT, 0, 0)) return false;
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    ProcessPendingEvents();
    return true;
}

bool SystemUserInput::Type(ControlId id, std::string_view text) {
    HWND edit = Reachable(id);
    if (edit == nullptr || (GetWindowLongW(edit, GWL_STYLE) & ES_READONLY) != 0) return false;
    windows_.SetText(id, text);
    return true;
}

bool SystemUserInput::DropFiles(std::string_view text) {
    if (Reachable(ControlId::编辑框_文件路径) == nullptr) return false;
    sink_.OnFilesReceived(text);
    return true;
}

}  // namespace platform::win32
