// The POSIX half of the clock seam (core/clock.h): the C library's local time. Built wherever there is
// no Windows; the Windows build reads the system's clock in platform/win32/system_clock.cpp instead.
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

// mktime moves a moment in a gap to one the clock shows (02:30 becomes 03:30 where 02:00 jumps to
// 03:00): the moment exists when its fields come back unchanged.
bool LocalMomentExists(const DateTimeFields& fields) {
    std::tm moment{};
    moment.tm_year = fields.year - 1900;
    moment.tm_mon = fields.month - 1;
    moment.tm_mday = fields.day;
    moment.tm_hour = fields.hour;
    moment.tm_min = fields.minute;
    moment.tm_sec = fields.second;
    moment.tm_isdst = -1;  // whichever offset the zone has then
    std::mktime(&moment);
    const DateTimeFields shown{moment.tm_year + 1900, moment.tm_mon + 1, moment.tm_mday,
                               moment.tm_hour,        moment.tm_min,     moment.tm_sec};
    return shown == fields;
}

}  // namespace core
