#pragma once

#include <QByteArray>

namespace platform::qt {

// The full path of the program's own executable (file-system bytes); empty when the system cannot say.
QByteArray ProgramPath();

// The folder ProgramPath lies in, without a trailing separator except for the root ("/").
QByteArray ProgramFolder();

// `path` made absolute against the current folder, its bytes kept as they are (no "." or ".." taken
// out, no link followed); an absolute path is returned unchanged, and an empty one when the current
// folder cannot be read.
QByteArray AbsolutePath(const QByteArray& path);

}  // namespace platform::qt
