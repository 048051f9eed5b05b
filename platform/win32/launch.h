#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "model/services.h"

namespace platform::win32 {

// The file a path box's text names: the text without the CR LF that ends a dropped list.
std::wstring LaunchPath(std::wstring_view text);

// Starts exactly the file the text names, or nothing. The text is a path (dropped, or given with
// --run), never a command line: a program is started by its name with no arguments, held open against
// deletion or replacement while the process is made, and a process whose image turns out not to be that
// very file is ended before it runs; a batch file (.bat, .cmd) runs through the system's command
// interpreter with exactly that file, quoted (a name holding "%", which the interpreter would expand,
// fails with ERROR_INVALID_NAME). Several dropped files (a line break inside), a folder, a file that is
// gone, a path of MAX_PATH characters or more, or a file that is no program fail with the system's
// error, and no other file is started in their place (CreateProcess's trying of each space-separated
// prefix with ".exe" added never applies). Started shown normally, with no inherited handles, this
// process's environment and its own file's folder as its current directory (so that folder, not this
// program's, is in its DLL search path); waits at most 1000 ms for it to become idle. No shell: a
// document or a shortcut fails.
model::RequestResult LaunchProgram(std::wstring_view text);

// Why LaunchProgram could not start the file at the full path `path`, found without starting anything:
// 0 for a program or a batch file it would run; ERROR_FILE_NOT_FOUND, ERROR_DIRECTORY (a folder),
// ERROR_BAD_EXE_FORMAT (neither a program nor a batch file: a document, a shortcut), ERROR_INVALID_NAME
// (a batch file whose name holds "%") or ERROR_FILENAME_EXCED_RANGE (MAX_PATH characters or more).
DWORD RunnableFileError(const std::wstring& path);

}  // namespace platform::win32
