#pragma once

#include <string_view>

#include "model/window_description.h"

namespace model {

// What the platform calls when something happens; the program's handlers sit behind it.
class EventSink {
  public:
    virtual ~EventSink() = default;

    // The main window and its controls exist and the main window is not shown yet. Called once.
    virtual void OnCreated() = 0;
    // A click, an item chosen from a list, or a timer tick of the control `id` (the kinds of the
    // tables); or Destroyed for a window (MainWindow, WarningWindow) that is being destroyed and
    // still exists.
    virtual void OnEvent(ControlId id, EventKind kind) = 0;
    // Files were dropped on the drop target: one path alone, or several each followed by CR LF (GBK).
    virtual void OnFilesReceived(std::string_view text) = 0;
};

}  // namespace model
