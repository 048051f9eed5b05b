#pragma once

#include <QByteArray>

#include "model/services.h"

namespace platform::qt {

// Starts exactly the file `path` (file-system bytes) names, as a new process with no arguments beyond
// its own name (argv[0] is the path), no shell, this process's environment, its own file's folder as
// its current directory (a relative path is taken in this process's current directory, the program's
// folder) and no descriptor beyond the standard three; nothing splits the text into a program and
// arguments. A path that is empty, holds a line break (a list of several dropped files), names a
// folder or a file that is not executable fails with the system's errno (ENOENT, EACCES, ENOEXEC...);
// a document is never opened with another program. The child is reaped in the background once it
// ends.
model::RequestResult LaunchProgram(const QByteArray& path);

// Why LaunchProgram could not start `path`, found without starting anything: 0 when it names an
// executable file; ENOENT when nothing is there, EISDIR for a folder, EACCES for a file this user may
// not execute (or cannot reach).
int RunnableFileError(const QByteArray& path);

}  // namespace platform::qt
