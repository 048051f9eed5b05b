#pragma once

#include <cstdint>
#include <optional>

#include "core/datetime.h"
#include "core/time_units.h"

namespace core {

// A moment on no particular clock: whole seconds since 1970-01-01 00:00:00 UTC. A schedule's target is
// an instant, so a change of the local clock's offset (daylight saving) moves no countdown; local
// date-time is only for reading and showing the clock.
using Instant = int64_t;

// `to` minus `from` in seconds, limited to the 32-bit range (about 68 years either way).
int32_t SecondsBetween(Instant from, Instant to);

// The local date-time a clock `offsetSeconds` east of UTC shows at `instant`: bit for bit
// DateTimeFromFields of its six fields, clamped to the valid range as every clock reading is (so
// before 0100-01-01 00:00:00 kDateTimeMin, from 9999-12-31 00:00:00 on kDateTimeMax).
DateTime LocalDateTimeOf(Instant instant, int32_t offsetSeconds);

// The instant at which a clock `offsetSeconds` east of UTC shows `local` (its fields to the nearest
// second, as FieldsOf gives them).
Instant InstantShowing(DateTime local, int32_t offsetSeconds);

// The first instant at which a local clock shows `local`, whose offset east of UTC at an instant is
// `offsetAt(instant)`: where the clock falls back and shows `local` twice, the earlier of the two that
// are not before `from` (the earlier of both when both are); nullopt where the clock skips `local` (the
// gap when it goes forward). The offset may change at most once within a day of `local`, as every time
// zone's rules do.
template <class OffsetAt>
std::optional<Instant> FirstInstantShowing(DateTime local, OffsetAt&& offsetAt, Instant from = INT64_MIN) {
    const Instant asUtc = InstantShowing(local, 0);
    // The offsets a day before and a day after are the only ones the clock can have near `local`.
    const int32_t offsets[] = {offsetAt(asUtc - kSecondsPerDay), offsetAt(asUtc + kSecondsPerDay)};
    // One instant goes before another when it is not before `from` and the other is, else when earlier.
    const auto goesBefore = [from](Instant a, Instant b) {
        return (a >= from) != (b >= from) ? a >= from : a < b;
    };
    std::optional<Instant> first;
    for (const int32_t offset : offsets) {
        const Instant candidate = asUtc - offset;
        if (offsetAt(candidate) != offset) continue;
        if (!first || goesBefore(candidate, *first)) first = candidate;
    }
    return first;
}

}  // namespace core
