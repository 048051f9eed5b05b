#pragma once

#include "model/event_sink.h"
#include "model/user_input.h"
#include "platform/win32/program_windows.h"

namespace platform::win32 {

// A user's clicks, choices, typing and drops carried out on the program's own windows with the
// messages real input ends in: BM_CLICK for a button (the button checks or toggles itself and
// notifies its window), CB_SETCURSEL and the list's CBN_SELCHANGE notification for a choice, the text
// set on an edit box; a drop reaches the sink as the drop target hands it on. The handlers run before
// each call returns; a choice also dispatches what its handler queued (the month list rebuilds the
// day list from a posted message), as the event loop would before the user's next input.
class SystemUserInput final : public model::UserInput {
  public:
    SystemUserInput(ProgramWindows& windows, model::EventSink& sink) : windows_(windows), sink_(sink) {}

    bool Click(model::ControlId id) override;
    bool Choose(model::ControlId list, int32_t index) override;
    bool Type(model::ControlId id, std::string_view text) override;
    // Delivered while the path box is in reach (it is enabled only after 运行文件 was chosen, which
    // attaches the drop target to it). The path's exact wide form, when it has characters outside
    // code page 936, is what the windows' DroppedPath() remembers: the caller puts it there first, as
    // the real drop does.
    bool DropFiles(std::string_view text) override;

  private:
    // The control's window when a user could reach it: it and every window above it shown and enabled.
    HWND Reachable(model::ControlId id) const;

    ProgramWindows& windows_;
    model::EventSink& sink_;
};

}  // namespace platform::win32
