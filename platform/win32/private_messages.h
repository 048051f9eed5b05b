#pragma once

#include <windows.h>

namespace platform::win32 {

// Every private window message and window-subclass id of the program, in one list so that no two
// collide. The messages are in the WM_APP range: the program's own window classes never see a system
// message there.

// To a top-level window: the user's choice in a list has taken effect (the edit field shows the item).
constexpr UINT kItemChosenMessage = WM_APP + 1;
// To a top-level window just loaded: build its control windows.
constexpr UINT kBuildControlsMessage = WM_APP + 2;
// To the web view's host: make the browser control now (a queued embedding).
constexpr UINT kEmbedBrowserMessage = WM_APP + 3;
// To the main window, sent by another process (--cancel): stop the schedule if a user's 中止 could; the
// result is a model::StopAnswer (0 from a window that does not know the request). A message registered
// by a name of the program's own, not one of the WM_APP range that any program may broadcast.
UINT StopRequestMessage();

// The ids of the subclasses on one control (SetWindowSubclass keys a subclass by procedure and id).
constexpr UINT_PTR kGroupBoxSubclass = 1;
constexpr UINT_PTR kInputRuleSubclass = 2;
constexpr UINT_PTR kAccessibleSubclass = 3;

}  // namespace platform::win32
