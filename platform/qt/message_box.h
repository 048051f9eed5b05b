#pragma once

#include <string_view>

namespace platform::qt {

// A box with the message, the caption as its title and an OK button, modal to the whole program like
// the Windows edition's task-modal box: no window of the program takes input while it is open, and
// its own loop goes on dispatching timer ticks. Returns when the user closes it (OK, Esc or the
// window's close button). Texts are GBK; a dropped list's CR LF line breaks show as line breaks.
void ShowMessageBox(std::string_view message, std::string_view caption);

}  // namespace platform::qt
