#pragma once

#include <cstdint>

namespace scheduler {

// Whether the countdown line is read out to a screen reader when it shows `secondsLeft`: every ten
// minutes while more than an hour is left, every whole minute while more than a minute is left, and
// at 30, 10, 5, 4, 3, 2 and 1 seconds. Sparse on purpose: a line read every second would drown out
// everything else the user listens to.
bool CountdownAnnounced(int32_t secondsLeft);

}  // namespace scheduler
