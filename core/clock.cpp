// core::CurrentTime, built from the system clock's fields. The clock itself lies behind the seam in
// core/clock.h: core/system_clock_posix.cpp or, in the Windows build, platform/win32/system_clock.cpp.
#include "core/clock.h"

namespace core {

// Built from the six fields so that it equals bit for bit the value a date text of the same second
// reads as.
DateTime CurrentTime() {
    const DateTimeFields now = ReadSystemClock();
    const std::optional<DateTime> value =
        DateTimeFromFields(now.year, now.month, now.day, now.hour, now.minute, now.second);
    return ClampToValidRange(value.value_or(kDateTimeMin));
}

namespace {

class SystemLocalZone final : public LocalZone {
  public:
    int32_t UtcOffsetAt(Instant instant) const override { return SystemUtcOffsetAt(instant); }
};

// Constant-initialised and trivially destructible: no start-up code, nothing to run at exit.
constexpr SystemLocalZone kSystemZone;

}  // namespace

const LocalZone& SystemZone() {
    return kSystemZone;
}

}  // namespace core
