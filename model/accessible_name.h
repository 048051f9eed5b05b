#pragma once

#include <string_view>

#include "core/text.h"
#include "model/window_description.h"

namespace model {

// The accessible name of a control of `row` that shows `caption` now (GBK): empty when the row names
// none (the system's own choice stands); a label's name followed by "：" and its text when it shows
// one, so that a label the program writes says both what it is and what it shows; otherwise the name.
core::Text AccessibleName(const ControlDescription& row, std::string_view caption);

}  // namespace model
