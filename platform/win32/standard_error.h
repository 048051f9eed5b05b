#pragma once

#include <string_view>

namespace platform::win32 {

// Writes a text of the program (GBK) where the caller of this windowed program reads its errors: the
// standard error handle it was given (a redirection or a pipe: the GBK bytes as they are), else the
// console of the parent process (a command prompt: the text in UTF-16), else nowhere.
void WriteStandardError(std::string_view gbk);

}  // namespace platform::win32
