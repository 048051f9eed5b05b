// The Windows half of core's clock seam (core/clock.h): the system's clock and local time.
// core::CurrentTime (core/clock.cpp) builds the program's time from these fields; the Windows build
// leaves core's POSIX half out, so these are the one definitions there.
#include <windows.h>

#include "core/clock.h"

namespace core {
namespace {

// FILETIME counts 100-nanosecond intervals since 1601-01-01 00:00:00 UTC.
constexpr int64_t kFileTimeUnitsPerSecond = 10000000;
constexpr int64_t kSecondsFrom1601To1970 = 11644473600;

int64_t FileTimeSeconds(const FILETIME& time) {
    ULARGE_INTEGER value{};
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return static_cast<int64_t>(value.QuadPart / kFileTimeUnitsPerSecond);
}

// The offset the zone's rules give at `instant`; false where the system has no answer.
bool OffsetAt(Instant instant, int32_t& offset) {
    const int64_t since1601 = instant + kSecondsFrom1601To1970;
    if (since1601 < 0 || since1601 > INT64_MAX / kFileTimeUnitsPerSecond) return false;
    ULARGE_INTEGER value{};
    value.QuadPart = static_cast<ULONGLONG>(since1601 * kFileTimeUnitsPerSecond);
    const FILETIME utcFile{value.LowPart, value.HighPart};
    SYSTEMTIME utc;
    SYSTEMTIME local;
    FILETIME localFile;
    if (!FileTimeToSystemTime(&utcFile, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ||
        !SystemTimeToFileTime(&local, &localFile))
        return false;
    offset = static_cast<int32_t>(FileTimeSeconds(localFile) - since1601);
    return true;
}

}  // namespace

DateTimeFields ReadSystemClock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return DateTimeFields{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

Instant ReadSystemInstant() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return FileTimeSeconds(now) - kSecondsFrom1601To1970;
}

int32_t SystemUtcOffsetAt(Instant instant) {
    int32_t offset = 0;
    if (OffsetAt(instant, offset) || OffsetAt(ReadSystemInstant(), offset)) return offset;
    return 0;
}

}  // namespace core
