#include "core/instant.h"

namespace core {
namespace {

// 1970-01-01, the first day of instants, as a DateTime day number (days since 1899-12-30).
constexpr int64_t kDayNumberOf19700101 = 25569;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

// The day's fields come from the day number as a DateTime at midnight, which is exact.
DateTime LocalDateTimeOf(Instant instant, int32_t offsetSeconds) {
    const int64_t local = instant + offsetSeconds;
    const int64_t days = FloorDiv(local, kSecondsPerDay);
    const int64_t dayNumber = days + kDayNumberOf19700101;
    if (dayNumber < static_cast<int64_t>(kDateTimeMin)) return kDateTimeMin;
    if (dayNumber > static_cast<int64_t>(kDateTimeMax)) return kDateTimeMax;
    const DateTimeFields date = FieldsOf(static_cast<DateTime>(dayNumber));
    const int32_t secondOfDay = static_cast<int32_t>(local - days * kSecondsPerDay);  // [0, 86399]
    const std::optional<DateTime> value = DateTimeFromFields(
        date.year, date.month, date.day, secondOfDay / kSecondsPerHour,
        secondOfDay % kSecondsPerHour / kSecondsPerMinute, secondOfDay % kSecondsPerMinute);
    return ClampToValidRange(value.value_or(kDateTimeMin));
}

Instant InstantShowing(DateTime local, int32_t offsetSeconds) {
    const DateTimeFields f = FieldsOf(local);
    const int64_t dayNumber =
        static_cast<int64_t>(DateTimeFromFields(f.year, f.month, f.day, 0, 0, 0).value_or(0));
    const int64_t secondOfDay =
        int64_t{f.hour} * kSecondsPerHour + int64_t{f.minute} * kSecondsPerMinute + f.second;
    return (dayNumber - kDayNumberOf19700101) * kSecondsPerDay + secondOfDay - offsetSeconds;
}

std::optional<Instant> FirstInstantShowing(DateTime local, const LocalZone& zone, Instant from) {
    const Instant asUtc = InstantShowing(local, 0);
    // The offsets a day before and a day after are the only ones the clock can have near `local`.
    const int32_t offsets[] = {zone.UtcOffsetAt(asUtc - kSecondsPerDay),
                               zone.UtcOffsetAt(asUtc + kSecondsPerDay)};
    std::optional<Instant> first;
    for (const int32_t offset : offsets) {
        const Instant candidate = asUtc - offset;
        if (zone.UtcOffsetAt(candidate) != offset) continue;
        // One instant goes before another when it is not before `from` and the other is, else when earlier.
        const bool better =
            !first || ((candidate >= from) != (*first >= from) ? candidate >= from : candidate < *first);
        if (better) first = candidate;
    }
    return first;
}

}  // namespace core
