#pragma once

#include <string_view>

#include "model/controls.h"
#include "model/window_requests.h"

namespace ui {

// The click handlers of the mode radio buttons, the five task radio buttons and the message check box:
// they show, hide, enable and disable the controls that go with the choice (the radio buttons have
// checked themselves already). False when `clicked` is none of these controls.
bool OnSelectionClicked(model::ControlId clicked, model::Controls& controls,
                        model::WindowRequests& windowRequests);

// Files dropped on the path box: the received text replaces the box's text.
void OnFilesReceived(model::Controls& controls, std::string_view text);

}  // namespace ui
