#pragma once

#include "model/window_description.h"

namespace ui {

// The two windows as data: every control of each, in stored order, one row per control.
const model::WindowDescription& MainWindowDescription();
const model::WindowDescription& WarningWindowDescription();

}  // namespace ui
