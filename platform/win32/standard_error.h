#pragma once

#include <string_view>

namespace platform::win32 {

// Where the caller of this windowed program reads what it says.
enum class StandardStream { Output, Error };

// Writes a text of the program (GBK) where the caller that started this windowed program reads it:
// the standard handle it was given (a file or a pipe: the GBK bytes as they are; a console: the text
// in UTF-16); without one, the console of the parent process (a command prompt). False, having written
// nothing, when the caller gave nowhere to write: no handle and no console (a double-click, a shortcut)
// or the null device.
bool WriteStandardStream(StandardStream stream, std::string_view gbk);

}  // namespace platform::win32
