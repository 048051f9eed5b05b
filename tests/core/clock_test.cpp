// The system's clock and time zone through the seam: the instant the local clock first shows a moment,
// none in the gap when clocks go forward, the earlier of two when they go back. On POSIX the zone is
// the test's own (TZ), so the answer is the same on any machine.
#include "core/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace core {
namespace {

std::optional<Instant> FirstShown(const DateTimeFields& m) {
    const std::optional<DateTime> moment =
        DateTimeFromFields(m.year, m.month, m.day, m.hour, m.minute, m.second);
    if (!moment) return std::nullopt;
    return FirstInstantShowing(*moment, SystemZone());
}

bool LocalMomentExists(const DateTimeFields& m) {
    return FirstShown(m).has_value();
}

#ifndef _WIN32
// Sets TZ for one test and puts the old value back.
class ZoneOf {
  public:
    explicit ZoneOf(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneOf() {
        if (had_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneOf(const ZoneOf&) = delete;
    ZoneOf& operator=(const ZoneOf&) = delete;

  private:
    bool had_ = false;
    std::string old_;
};

TEST(LocalMomentExists, TheSkippedHourIsMissingTheRepeatedOneExists) {
    // Central Europe in 2026: 02:00 becomes 03:00 on 29 March, 03:00 becomes 02:00 on 25 October.
    const ZoneOf zone("Europe/Berlin");
    const struct {
        DateTimeFields moment;
        bool exists;
    } cases[] = {
        {{2026, 3, 29, 1, 59, 59}, true}, {{2026, 3, 29, 2, 0, 0}, false},
        {{2026, 3, 29, 2, 30, 0}, false}, {{2026, 3, 29, 2, 59, 59}, false},
        {{2026, 3, 29, 3, 0, 0}, true},   {{2026, 10, 25, 2, 30, 0}, true},
        {{2026, 10, 25, 3, 0, 0}, true},  {{2027, 3, 28, 2, 15, 0}, false},
        {{2026, 6, 1, 12, 0, 0}, true},   {{2026, 12, 31, 23, 59, 59}, true},
    };
    for (const auto& c : cases) {
        const DateTimeFields& m = c.moment;
        SCOPED_TRACE(std::to_string(m.year) + "-" + std::to_string(m.month) + "-" + std::to_string(m.day) +
                     " " + std::to_string(m.hour) + ":" + std::to_string(m.minute));
        EXPECT_EQ(LocalMomentExists(m), c.exists);
    }
}

TEST(SystemUtcOffsetAt, TheRepeatedHourRunsAtItsFirstInstant) {
    const ZoneOf zone("Europe/Berlin");
    EXPECT_EQ(SystemUtcOffsetAt(1782864000), 7200);  // 2026-07-01 00:00:00 UTC, summer time
    EXPECT_EQ(SystemUtcOffsetAt(1767225600), 3600);  // 2026-01-01 00:00:00 UTC
    // 02:30 on 25 October 2026 is shown at 00:30 UTC (summer time) and again at 01:30 UTC.
    EXPECT_EQ(FirstShown({2026, 10, 25, 2, 30, 0}), std::optional<Instant>(1792888200));
    // The instant shows its moment back on the local clock.
    EXPECT_EQ(LocalDateTimeOf(1792888200, SystemUtcOffsetAt(1792888200)),
              DateTimeFromFields(2026, 10, 25, 2, 30, 0).value());
}

TEST(LocalMomentExists, AZoneWithoutChangesShowsEveryMoment) {
    const ZoneOf zone("Asia/Shanghai");
    for (int hour = 0; hour < 24; ++hour) EXPECT_TRUE(LocalMomentExists({2026, 3, 29, hour, 30, 0})) << hour;
}
#endif

// Whatever the zone, the clock's own reading is a moment it shows, and the system's instant now is
// that moment's (a second may pass between the two readings).
TEST(LocalMomentExists, NowExists) {
    const DateTimeFields now = ReadSystemClock();
    const Instant instant = ReadSystemInstant();
    EXPECT_TRUE(LocalMomentExists(now));
    const DateTime local = LocalDateTimeOf(instant, SystemUtcOffsetAt(instant));
    const DateTime read =
        DateTimeFromFields(now.year, now.month, now.day, now.hour, now.minute, now.second).value();
    EXPECT_LE(DateTimeDifference(local, read, TimeUnit::Second), 1.0);
    EXPECT_GE(DateTimeDifference(local, read, TimeUnit::Second), 0.0);
}

}  // namespace
}  // namespace core
