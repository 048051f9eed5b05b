// Whether the local clock shows a moment: the gap when clocks go forward, the hour shown twice when
// they go back. On POSIX the zone is the test's own (TZ), so the answer is the same on any machine.
#include "core/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace core {
namespace {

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

TEST(LocalMomentExists, AZoneWithoutChangesShowsEveryMoment) {
    const ZoneOf zone("Asia/Shanghai");
    for (int hour = 0; hour < 24; ++hour) EXPECT_TRUE(LocalMomentExists({2026, 3, 29, hour, 30, 0})) << hour;
}
#endif

// Whatever the zone, the clock's own reading is a moment it shows.
TEST(LocalMomentExists, NowExists) {
    EXPECT_TRUE(LocalMomentExists(ReadSystemClock()));
}

}  // namespace
}  // namespace core
