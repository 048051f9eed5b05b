#pragma once

#include "model/control_id.h"
#include "model/window_description.h"

namespace model {

// Window-level requests the start-up, selection and exit handlers make of the platform: the look of
// new controls, loading and destroying windows, the file drop target.
class WindowRequests {
  public:
    virtual ~WindowRequests() = default;

    // From now on standard controls created on this thread get the themed common-controls look;
    // controls that exist already keep theirs.
    virtual void EnableCustomControlLook() = 0;
    // Creates a window and its controls from `description` (which must outlive the window), hidden,
    // without owner. Nothing happens while that window exists.
    virtual void LoadWindow(const WindowDescription& description) = 0;
    // Whether the window `window` (MainWindow or WarningWindow) exists now.
    virtual bool WindowExists(ControlId window) const = 0;
    // Attaches the file drop target to a control; false when already attached (then nothing happens)
    // or when registration failed (it still counts as attached).
    virtual bool AttachDropTarget(ControlId control) = 0;
    // Withdraws the drop target from its control, if attached.
    virtual void WithdrawDropTarget() = 0;
    // Asks for a window's destruction; the request is queued and harmless for a window that is gone.
    virtual void RequestDestroy(ControlId window) = 0;
};

}  // namespace model
