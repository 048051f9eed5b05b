// The Windows half of core's clock seam (core/clock.h): the system's local time. core::CurrentTime
// (core/clock.cpp) builds the program's time from these fields; the Windows build leaves core's POSIX
// half out, so this is the one definition of ReadSystemClock there.
#include <windows.h>

#include "core/clock.h"

namespace core {

DateTimeFields ReadSystemClock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return DateTimeFields{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace core
