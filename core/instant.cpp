#include "core/instant.h"

#include <limits>

namespace core {
namespace {

constexpr int64_t kFirstYear = 100;
constexpr int64_t kLastYear = 9999;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Days since 1970-01-01 of a Gregorian date, and back: Howard Hinnant's days_from_civil and
// civil_from_days, on 64 bits so that any instant's day fits.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;                                               // [0, 399]
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;   // [0, 146096]
    return era * 146097 + dayOfEra - 719468;
}

struct Civil {
    int64_t year, month, day;
};

Civil CivilFromDays(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;  // [0, 146096]
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // [0, 11], March is 0
    const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

int32_t SecondsBetween(Instant from, Instant to) {
    // Instants come from a clock or from a date-time within years 100 to 9999, and a countdown adds at
    // most 32-bit hours: the difference cannot overflow 64 bits.
    const int64_t seconds = to - from;
    if (seconds > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (seconds < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

DateTime LocalDateTimeOf(Instant instant, int32_t offsetSeconds) {
    const int64_t local = instant + offsetSeconds;
    const int64_t days = FloorDiv(local, kSecondsPerDay);
    const int64_t secondOfDay = local - days * kSecondsPerDay;  // [0, 86399]
    const Civil date = CivilFromDays(days);
    if (date.year < kFirstYear) return kDateTimeMin;
    if (date.year > kLastYear) return kDateTimeMax;
    const std::optional<DateTime> value = DateTimeFromFields(
        static_cast<int32_t>(date.year), static_cast<int32_t>(date.month), static_cast<int32_t>(date.day),
        static_cast<int32_t>(secondOfDay / kSecondsPerHour),
        static_cast<int32_t>(secondOfDay % kSecondsPerHour / kSecondsPerMinute),
        static_cast<int32_t>(secondOfDay % kSecondsPerMinute));
    return ClampToValidRange(value.value_or(kDateTimeMin));
}

Instant InstantShowing(DateTime local, int32_t offsetSeconds) {
    const DateTimeFields f = FieldsOf(local);
    const int64_t secondOfDay =
        int64_t{f.hour} * kSecondsPerHour + int64_t{f.minute} * kSecondsPerMinute + f.second;
    return DaysFromCivil(f.year, f.month, f.day) * kSecondsPerDay + secondOfDay - offsetSeconds;
}

}  // namespace core
