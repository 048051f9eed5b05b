#pragma once

#include <cstdint>
#include <vector>

#include "core/datetime.h"
#include "core/instant.h"

namespace sim {

// A time zone for tests: an offset east of UTC that changes at given instants, as daylight saving does.
struct SimulatedZone final : core::LocalZone {
    struct Change {
        core::Instant at;       // from this instant on
        int32_t offsetSeconds;  // the offset is this
    };
    int32_t offsetSeconds = 0;    // before the first change
    std::vector<Change> changes;  // in time order

    int32_t UtcOffsetAt(core::Instant instant) const override;
};

// America/New_York in 2026: UTC-5, UTC-4 from 2026-03-08 07:00:00 UTC (02:00 EST becomes 03:00 EDT) to
// 2026-11-01 06:00:00 UTC (02:00 EDT becomes 01:00 EST).
SimulatedZone NewYork2026();

// Virtual time: a millisecond counter that only moves forward (what timers and waits measure, like the
// system's tick counter) and a wall clock that moves with it but can be set to any moment, backwards
// too. The wall clock is an instant; the local time it shows follows `zone` (UTC unless a test sets
// another).
class VirtualClock {
  public:
    int64_t NowMs() const { return nowMs_; }
    void Advance(int64_t milliseconds);
    void AdvanceTo(int64_t nowMs) { Advance(nowMs - nowMs_); }

    // Sets the wall clock to the first instant the local clock shows the whole second `moment`, plus
    // `millisecondsIntoSecond` (a moment the zone skips: as if the offset before the gap still held).
    void SetWallClock(core::DateTime moment, int32_t millisecondsIntoSecond = 0);
    void SetInstant(core::Instant instant, int32_t millisecondsIntoSecond = 0);
    // The local wall clock truncated to the whole second, built from its fields like the real clock.
    core::DateTime CurrentTime() const;
    core::Instant CurrentInstant() const;
    // Milliseconds since the start of the current wall-clock second.
    int32_t MillisecondsIntoSecond() const;

    SimulatedZone zone;

  private:
    int64_t nowMs_ = 0;
    core::Instant wallBase_ = 0;
    int64_t wallMsSinceBase_ = 0;
};

}  // namespace sim
