#pragma once

#include <windows.h>

#include <string>

#include "model/services.h"

namespace platform::win32 {

// A failed request carrying the calling thread's last error. Call it right after the failing call,
// before anything else can overwrite the error.
model::RequestResult LastErrorFailure();

// The system's text for an error code in the user's language (FormatMessageW with language 0: the
// thread's, then the user's, then the system's language, then English), inserts such as %1 left as
// they are, trailing line breaks and spaces removed. Empty when the system has no text for the code.
std::wstring SystemMessage(DWORD errorCode);

}  // namespace platform::win32
