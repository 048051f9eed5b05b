#pragma once

#include <QWidget>

#include "model/user_input.h"
#include "platform/qt/program_windows.h"
#include "platform/qt/system_window_requests.h"

namespace platform::qt {

// A user's clicks, choices, typing and drops carried out on the program's own widgets the way real
// input ends in them: QAbstractButton::click() for a button (it checks or toggles itself and emits the
// clicked signal ProgramWindows listens to), the item set current and the list's activation signals for a
// choice, the text typed over the box's whole content, and a file drop (text/uri-list) sent to the path
// box, where the drop target takes it as it takes a file manager's. The handlers run before each call
// returns; a choice also dispatches what it posted (the chosen item's event), as the event loop would
// before the user's next input.
class SystemUserInput final : public model::UserInput {
  public:
    SystemUserInput(ProgramWindows& windows, SystemWindowRequests& windowRequests)
        : windows_(windows), windowRequests_(windowRequests) {}

    bool Click(model::ControlId id) override;
    bool Choose(model::ControlId list, int32_t index) override;
    bool Type(model::ControlId id, std::string_view text) override;
    // Delivered while the drop target is attached to the path box and the box is in reach. A path
    // whose GBK form is the one ProgramWindows::DroppedPath() remembers is dropped as those remembered
    // bytes: the caller puts a path with characters outside GBK there first, as a real drop does.
    bool DropFiles(std::string_view text) override;

    // The control's widget when a user could reach it: shown with every widget above it, enabled,
    // and not behind a modal message box of the program; else null.
    QWidget* Reachable(model::ControlId id) const;

  private:
    ProgramWindows& windows_;
    SystemWindowRequests& windowRequests_;
};

}  // namespace platform::qt
