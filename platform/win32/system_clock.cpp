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

// The moment to UTC and back with the zone's rules: a moment in a gap comes back an hour off.
bool LocalMomentExists(const DateTimeFields& fields) {
    SYSTEMTIME local{};
    local.wYear = static_cast<WORD>(fields.year);
    local.wMonth = static_cast<WORD>(fields.month);
    local.wDay = static_cast<WORD>(fields.day);
    local.wHour = static_cast<WORD>(fields.hour);
    local.wMinute = static_cast<WORD>(fields.minute);
    local.wSecond = static_cast<WORD>(fields.second);
    SYSTEMTIME utc;
    SYSTEMTIME back;
    // Without an answer the system cannot say the moment is missing.
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &back))
        return true;
    return DateTimeFields{back.wYear, back.wMonth, back.wDay, back.wHour, back.wMinute, back.wSecond} ==
           fields;
}

}  // namespace core
