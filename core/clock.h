#pragma once

#include "core/datetime.h"

namespace core {

// The seam through which the system's clock reaches CurrentTime (core/clock.cpp builds its value from
// these fields). Declared here and defined exactly once in each build, by the file the build picks:
// core/system_clock_posix.cpp where there is no Windows (the native, fuzz and Linux builds), and
// platform/win32/system_clock.cpp in the Windows build (core/CMakeLists.txt leaves the POSIX one out).
// Tests replace neither: handlers read the time through model::Services, which tests simulate.

// The local wall clock now, to the second: a real calendar date and a time with seconds 0 to 59.
DateTimeFields ReadSystemClock();

// Whether the local wall clock shows `fields` at all (a real calendar date and time): false inside the
// gap the time zone's rules skip when clocks go forward; a moment shown twice, when clocks go back,
// exists. Defined beside ReadSystemClock, over the same system's time-zone rules.
bool LocalMomentExists(const DateTimeFields& fields);

}  // namespace core
