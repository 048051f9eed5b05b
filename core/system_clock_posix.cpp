// The POSIX half of the clock seam (core/clock.h): the C library's clock and local time. Built wherever
// there is no Windows; the Windows build reads the system's clock in platform/win32/system_clock.cpp.
#include <ctime>

#include "core/clock.h"

namespace core {

DateTimeFields ReadSystemClock() {
    const std::time_t seconds = std::time(nullptr);
    std::tm now{};
    localtime_r(&seconds, &now);
    // A leap second (tm_sec 60) counts as the last ordinary second of its minute.
    return DateTimeFields{now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                          now.tm_hour,        now.tm_min,     now.tm_sec > 59 ? 59 : now.tm_sec};
}

Instant ReadSystemInstant() {
    return static_cast<Instant>(std::time(nullptr));
}

int32_t SystemUtcOffsetAt(Instant instant) {
    const std::time_t seconds = static_cast<std::time_t>(instant);
    std::tm local{};
    if (localtime_r(&seconds, &local) != nullptr) return static_cast<int32_t>(local.tm_gmtoff);
    const std::time_t now = std::time(nullptr);
    if (localtime_r(&now, &local) != nullptr) return static_cast<int32_t>(local.tm_gmtoff);
    return 0;
}

}  // namespace core
