// Instants and the local clock: an instant's local date-time and back, and the instant a local clock
// first shows a moment at across the changes of its offset.
#include "core/instant.h"

#include <gtest/gtest.h>

#include <limits>

namespace core {
namespace {

// Every day of the valid range, at a moment of the day that changes from day to day, through its
// local date-time and back, under offsets east and west of UTC.
TEST(Instant, EveryDayOfTheRangeThroughLocalTimeAndBack) {
    const DateTime first = *DateTimeFromFields(100, 1, 1, 0, 0, 0);
    // The instant that shows the range's first moment at offset 0 is the origin the loop counts
    // days from.
    const Instant firstInstant = InstantShowing(first, 0);
    EXPECT_EQ(InstantShowing(*DateTimeFromFields(1970, 1, 1, 0, 0, 0), 0), 0);
    // 16:56:07 at UTC+8 is 08:56:07 UTC, which is instant 1324976167.
    EXPECT_EQ(InstantShowing(*DateTimeFromFields(2011, 12, 27, 16, 56, 7), 8 * 3600), 1324976167);
    // The number of whole days from the first day to the last; the loop below includes both ends.
    const Instant days = (InstantShowing(kDateTimeMax, 0) - firstInstant) / kSecondsPerDay;
    for (Instant day = 0; day <= days; ++day) {
        // Each day adds day*7919 mod 86400 seconds, so the moment walks through the day: on day 1
        // that is 7919 s, or 02:11:59.
        const Instant instant = firstInstant + day * kSecondsPerDay + (day * 7919) % kSecondsPerDay;
        // Offsets west, zero and east, one with 45 minutes, so offsets that are not whole hours
        // also push moments across days.
        for (const int32_t offset : {0, -5 * 3600, 8 * 3600 + 45 * 60}) {
            // Reading at an offset must equal reading the shifted instant at offset 0, so the
            // offset acts only as an addition to the instant.
            const DateTime local = LocalDateTimeOf(instant + offset, 0);
            ASSERT_EQ(LocalDateTimeOf(instant, offset), local) << instant;
            if (local == kDateTimeMax || local == kDateTimeMin) continue;  // past an end of the range
            const DateTimeFields f = FieldsOf(local);
            // Every local value inside the range must rebuild exactly from its own fields.
            ASSERT_EQ(local, DateTimeFromFields(f.year, f.month, f.day, f.hour, f.minute, f.second))
                << instant;
            // A fixed offset shows each local moment once, so the way back must find the same
            // instant.
            ASSERT_EQ(InstantShowing(local, offset), instant) << instant;
        }
    }
}

TEST(Instant, BeyondTheRangeTheRangesEnds) {
    // One second before the first moment or a day after the last clamps to the range's ends, as do
    // the int32 limits times 3600, which lie far past both.
    EXPECT_EQ(LocalDateTimeOf(InstantShowing(kDateTimeMin, 0) - 1, 0), kDateTimeMin);
    EXPECT_EQ(LocalDateTimeOf(InstantShowing(kDateTimeMax, 0) + kSecondsPerDay, 0), kDateTimeMax);
    EXPECT_EQ(LocalDateTimeOf(std::numeric_limits<int32_t>::max() * int64_t{3600}, 0), kDateTimeMax);
    EXPECT_EQ(LocalDateTimeOf(std::numeric_limits<int32_t>::min() * int64_t{3600}, 0), kDateTimeMin);
}

TEST(Instant, SecondsBetweenStopsAtThe32BitRange) {
    // The result is the second argument minus the first, saturated to int32; 2^40 seconds gives
    // the int32 maximum.
    EXPECT_EQ(SecondsBetween(100, 160), 60);
    EXPECT_EQ(SecondsBetween(160, 100), -60);
    EXPECT_EQ(SecondsBetween(0, int64_t{1} << 40), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(SecondsBetween(int64_t{1} << 40, 0), std::numeric_limits<int32_t>::min());
}

// New York in 2026: UTC-5; UTC-4 from 2026-03-08 07:00:00 UTC to 2026-11-01 06:00:00 UTC.
struct NewYorkZone final : LocalZone {
    int32_t UtcOffsetAt(Instant instant) const override {
        // UTC-4 inside the half-open window the comment above names, UTC-5 elsewhere.
        return instant >= 1772953200 && instant < 1793512800 ? -4 * 3600 : -5 * 3600;
    }
};
constexpr NewYorkZone kNewYork;

TEST(FirstInstantShowing, TheGapTheHourShownTwiceAndAnOrdinaryDay) {
    // The lowest instant: no moment lies before it, so these rows ask for the earliest instant a
    // local time is ever shown.
    constexpr Instant kNoFrom = std::numeric_limits<Instant>::min();
    // Local 2:00 to 2:59:59 on March 8 is never shown and gives nullopt. On November 1, 1:30 shows
    // at 1793511000 (05:30 UTC, offset -4 h) and again 3600 s later (offset -5 h). The first
    // instant not before `from` is returned; when both lie before it, the earlier one is returned.
    const struct {
        const char* name;
        DateTime local;
        Instant from;
        std::optional<Instant> instant;
    } cases[] = {
        {"an ordinary day", *DateTimeFromFields(2026, 6, 1, 12, 0, 0), kNoFrom, 1780329600},
        {"the last second before the gap", *DateTimeFromFields(2026, 3, 8, 1, 59, 59), kNoFrom, 1772953199},
        {"the gap's first second", *DateTimeFromFields(2026, 3, 8, 2, 0, 0), kNoFrom, std::nullopt},
        {"inside the gap", *DateTimeFromFields(2026, 3, 8, 2, 30, 0), kNoFrom, std::nullopt},
        {"the gap's last second", *DateTimeFromFields(2026, 3, 8, 2, 59, 59), kNoFrom, std::nullopt},
        {"the first second after the gap", *DateTimeFromFields(2026, 3, 8, 3, 0, 0), kNoFrom, 1772953200},
        {"the hour shown twice: the first", *DateTimeFromFields(2026, 11, 1, 1, 30, 0), kNoFrom, 1793511000},
        {"the hour shown twice: both ahead", *DateTimeFromFields(2026, 11, 1, 1, 30, 0), 1793500000,
         1793511000},
        {"the hour shown twice: the second still to come", *DateTimeFromFields(2026, 11, 1, 1, 30, 0),
         1793511001, 1793514600},
        {"the hour shown twice: both past", *DateTimeFromFields(2026, 11, 1, 1, 30, 0), 1793514601,
         1793511000},
        {"the hour after it, once", *DateTimeFromFields(2026, 11, 1, 2, 0, 0), 1793500000, 1793516400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FirstInstantShowing(c.local, kNewYork, c.from), c.instant);
    }
}

}  // namespace
}  // namespace core
