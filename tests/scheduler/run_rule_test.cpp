#include "scheduler/run_rule.h"

#include <gtest/gtest.h>

namespace scheduler {
namespace {

TEST(TargetDueAt, TargetSecondTheGraceAfterItAndBeyond) {
    constexpr core::Instant target = 1325004967;  // 2011-12-27 16:56:07 UTC
    const struct {
        int64_t secondsAfter;
        TargetDue withGrace;   // a grace of 3 seconds
        TargetDue withoutOne;  // a grace of 0
    } cases[] = {
        {-3600, TargetDue::NotYet, TargetDue::NotYet},
        {-1, TargetDue::NotYet, TargetDue::NotYet},
        {0, TargetDue::Now, TargetDue::Now},
        {1, TargetDue::Now, TargetDue::Passed},
        {3, TargetDue::Now, TargetDue::Passed},
        {4, TargetDue::Passed, TargetDue::Passed},
        // Beyond 32 bits of seconds (about 136 years) nothing wraps into a late tick.
        {4294967298, TargetDue::Passed, TargetDue::Passed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.secondsAfter);
        EXPECT_EQ(TargetDueAt(target + c.secondsAfter, target, 3), c.withGrace);
        EXPECT_EQ(TargetDueAt(target + c.secondsAfter, target, 0), c.withoutOne);
    }
}

}  // namespace
}  // namespace scheduler
