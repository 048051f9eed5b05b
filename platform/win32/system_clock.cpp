// The Windows half of core's clock seam (core/clock.h): the system's clock and local time.
// core::CurrentTime (core/clock.cpp) builds the program's time from these fields; the Windows build
// leaves core's POSIX half out, so these are the one definitions there.
#include <windows.h>

#include "core/clock.h"

namespace core {
namespace {

// A SYSTEMTIME's second, its fields read as UTC.
Instant InstantOf(const SYSTEMTIME& time) {
    const std::optional<DateTime> moment =
        DateTimeFromFields(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
    return InstantShowing(moment.value_or(kDateTimeMin), 0);
}

// The offset the zone's rules give at `instant`; false where the system has no answer (before 1601,
// after 9999).
bool OffsetAt(Instant instant, int32_t& offset) {
    const DateTimeFields fields = FieldsOf(LocalDateTimeOf(instant, 0));
    SYSTEMTIME utc{};
    utc.wYear = static_cast<WORD>(fields.year);
    utc.wMonth = static_cast<WORD>(fields.month);
    utc.wDay = static_cast<WORD>(fields.day);
    utc.wHour = static_cast<WORD>(fields.hour);
    utc.wMinute = static_cast<WORD>(fields.minute);
    utc.wSecond = static_cast<WORD>(fields.second);
    SYSTEMTIME local;
    if (fields.year < 1601 || InstantOf(utc) != instant ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local))
        return false;
    offset = static_cast<int32_t>(InstantOf(local) - instant);
    return true;
}

}  // namespace

DateTimeFields ReadSystemClock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return DateTimeFields{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

Instant ReadSystemInstant() {
    SYSTEMTIME now;
    GetSystemTime(&now);
    return InstantOf(now);
}

int32_t SystemUtcOffsetAt(Instant instant) {
    int32_t offset = 0;
    if (OffsetAt(instant, offset) || OffsetAt(ReadSystemInstant(), offset)) return offset;
    return 0;
}

}  // namespace core
