#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "model/services.h"

namespace platform::win32 {

// The file a path box's text names: the text without the CR LF that ends a dropped list.
std::wstring LaunchPath(std::wstring_view text);

// Starts exactly the file the text names, or nothing. The text is a path (dropped, or given with
// --run), never a command line: the file is started by its name with no arguments, held open against
// deletion or replacement while the process is made, and a process whose image turns out not to be that
// very file is ended before it runs. Several dropped files (a line break inside), a folder, a file that
// is gone or a name that is no file fail with the system's error, and no other file is started in
// their place (CreateProcess's trying of each space-separated prefix with ".exe" added never applies).
// Started shown normally, with no inherited handles, this process's environment and current directory;
// waits at most 1000 ms for it to become idle. No shell: a document fails.
model::RequestResult LaunchProgram(std::wstring_view text);

}  // namespace platform::win32
