#pragma once

#include <string>

namespace platform::win32 {

// The full path of the program's own executable, however long; empty when the system cannot say.
std::wstring ProgramPath();

// The folder ProgramPath lies in, without a trailing separator except for a drive's root ("C:\").
std::wstring ProgramFolder();

// `path` made absolute against the current folder, as the system reads a path; `path` itself when the
// system cannot say.
std::wstring FullPath(const std::wstring& path);

}  // namespace platform::win32
