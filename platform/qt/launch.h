#pragma once

#include <QByteArray>

#include "model/services.h"

namespace platform_qt {

// The file a path box's text names: the text without the CR LF that ends a dropped list. The program
// starts exactly that file; nothing splits the text into a program and arguments.
QByteArray LaunchPath(QByteArray text);

// Starts the file `path` (file-system bytes) as a new process with no arguments beyond its own name
// (argv[0] is the path), no shell, this process's environment and current directory (the program's
// folder, so a relative path refers to it). A path that is empty, a folder, or not an executable file
// fails with the system's errno (ENOENT, EACCES, ENOEXEC...); a document is never opened with another
// program. The child is reaped in the background once it ends.
model::RequestResult LaunchProgram(const QByteArray& path);

}  // namespace platform_qt
