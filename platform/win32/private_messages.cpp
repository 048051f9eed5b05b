#include "platform/win32/private_messages.h"

namespace platform::win32 {

// Registered once per process; every process that registers the same name gets the same number.
UINT StopRequestMessage() {
    static const UINT message = RegisterWindowMessageW(L"Hezhou.Timer.StopRequest.1");
    return message;
}

}  // namespace platform::win32
