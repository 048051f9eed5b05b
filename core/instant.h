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
// (Instants come from a clock or a date-time within years 100 to 9999, and a countdown adds at most
// 32-bit hours: the difference cannot overflow 64 bits.)
constexpr int32_t SecondsBetween(Instant from, Instant to) {
    const int64_t seconds = to - from;
    if (seconds > INT32_MAX) return INT32_MAX;
    if (seconds < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(seconds);
}

// The local date-time a clock `offsetSeconds` east of UTC shows at `instant`: bit for bit
// DateTimeFromFields of its six fields, clamped to the valid range as every clock reading is (so
// before 0100-01-01 00:00:00 kDateTimeMin, from 9999-12-31 00:00:00 on kDateTimeMax).
DateTime LocalDateTimeOf(Instant instant, int32_t offsetSeconds);

// The instant at which a clock `offsetSeconds` east of UTC shows `local` (its fields to the nearest
// second, as FieldsOf gives them).
Instant InstantShowing(DateTime local, int32_t offsetSeconds);

// A local clock's rules: its offset east of UTC, in seconds, at an instant (daylight saving included).
class LocalZone {
  public:
    virtual int32_t UtcOffsetAt(Instant instant) const = 0;

  protected:
    ~LocalZone() = default;
};

// The first instant at which the clock of `zone` shows `local`: where it falls back and shows `local`
// twice, the earlier of the two that are not before `from` (the earlier of both when both are); nullopt
// where it skips `local` (the gap when it goes forward). The offset may change at most once within a
// day of `local`, as every time zone's rules do.
std::optional<Instant> FirstInstantShowing(DateTime local, const LocalZone& zone, Instant from = INT64_MIN);

}  // namespace core
