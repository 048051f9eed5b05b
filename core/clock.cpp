// The local wall clock from the C library, for every build but the Windows one, which defines
// CurrentTime with the system's local time in platform/ (core/CMakeLists.txt leaves this file out there).
#include <ctime>

#include "core/datetime.h"

namespace core {

// The local wall clock truncated to the second, built from its six fields so that it equals bit for bit
// the value a date text of the same second reads as.
DateTime CurrentTime() {
    const std::time_t seconds = std::time(nullptr);
    std::tm now{};
    localtime_r(&seconds, &now);
    // A leap second (tm_sec 60) counts as the last ordinary second of its minute.
    const std::optional<DateTime> value =
        DateTimeFromFields(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min,
                           now.tm_sec > 59 ? 59 : now.tm_sec);
    return ClampToValidRange(value.value_or(kDateTimeMin));
}

}  // namespace core
