/*
 * Gives tests a settable wall clock and a time zone whose offset changes at listed instants.
 * VirtualClock keeps a counter that only moves forward and a wall clock stored as a base instant
 * plus milliseconds since that base. Advance moves both together, while setting the wall clock
 * replaces only the base, so timers are unaffected when the wall clock jumps. FloorDiv keeps the
 * second and millisecond split right when the offset from the base is negative.
 */
#include "tests/sim/virtual_clock.h"

#include "core/time_units.h"

namespace sim {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
    // C++ division truncates toward zero, so a correction is needed. For example, -1 / 1000 gives
    // 0 with remainder -1; the signs differ, so the result becomes -1.
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

int32_t SimulatedZone::UtcOffsetAt(core::Instant instant) const {
    int32_t offset = offsetSeconds;
    for (const Change& change : changes) {
        // Relies on changes being in time order. The first change still ahead of the instant ends
        // the scan.
        if (instant < change.at) break;
        offset = change.offsetSeconds;
    }
    return offset;
}

SimulatedZone NewYork2026() {
    constexpr int32_t kHour = core::kSecondsPerHour;
    SimulatedZone zone;
    zone.offsetSeconds = -5 * kHour;
    zone.changes = {{1772953200, -4 * kHour}, {1793512800, -5 * kHour}};
    return zone;
}

void VirtualClock::Advance(int64_t milliseconds) {
    // Zero or negative moves do nothing, so AdvanceTo an earlier time changes neither the counter
    // nor the wall clock.
    if (milliseconds <= 0) return;
    nowMs_ += milliseconds;
    wallMsSinceBase_ += milliseconds;
}

void VirtualClock::SetWallClock(core::DateTime moment, int32_t millisecondsIntoSecond) {
    const core::Instant asUtc = core::InstantShowing(moment, 0);
    SetInstant(core::FirstInstantShowing(moment, zone)
                   .value_or(asUtc - zone.UtcOffsetAt(asUtc - core::kSecondsPerDay)),
               millisecondsIntoSecond);
}

void VirtualClock::SetInstant(core::Instant instant, int32_t millisecondsIntoSecond) {
    wallBase_ = instant;
    wallMsSinceBase_ = millisecondsIntoSecond;
}

core::Instant VirtualClock::CurrentInstant() const {
    return wallBase_ + FloorDiv(wallMsSinceBase_, core::kMillisecondsPerSecond);
}

core::DateTime VirtualClock::CurrentTime() const {
    const core::Instant now = CurrentInstant();
    return core::LocalDateTimeOf(now, zone.UtcOffsetAt(now));
}

int32_t VirtualClock::MillisecondsIntoSecond() const {
    // Floor-based, so the result stays between 0 and 999. For example, -1 ms since the base gives
    // -1 - (-1 × 1000) = 999.
    return static_cast<int32_t>(wallMsSinceBase_ - FloorDiv(wallMsSinceBase_, core::kMillisecondsPerSecond) *
                                                       core::kMillisecondsPerSecond);
}

}  // namespace sim
