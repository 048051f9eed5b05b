#pragma once

#include <windows.h>

#include "model/window_description.h"

namespace platform::win32 {

// A group box that is the real parent of controls passes their notifications and colour requests
// on to its own parent, so the window procedure sees them as for any other control.
bool SubclassGroupBox(HWND groupBox);

// An edit box whose typing follows `rule` (which must outlive the box): typed characters the rule
// refuses are dropped (pasting is not filtered), and on losing the focus the text is rewritten as the
// rule normalises it, keeping the caret where it was.
bool SubclassInputRule(HWND edit, const model::InputRule& rule);

}  // namespace platform::win32
