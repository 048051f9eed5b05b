#pragma once

#include "core/datetime.h"
#include "core/instant.h"

namespace core {

// The seam through which the system's clock reaches the program (core/clock.cpp builds CurrentTime from
// these). Declared here and defined exactly once in each build, by the file the build picks:
// core/system_clock_posix.cpp where there is no Windows (the native, fuzz and Linux builds), and
// platform/win32/system_clock.cpp in the Windows build (core/CMakeLists.txt leaves the POSIX one out).
// Tests replace none: handlers read the time through model::Services, which tests simulate.

// The local wall clock now, to the second: a real calendar date and a time with seconds 0 to 59.
DateTimeFields ReadSystemClock();

// The system clock now as an instant, to the second.
Instant ReadSystemInstant();

// The local clock's offset east of UTC, in seconds, at `instant`, by the system's time-zone rules
// (daylight saving included). Where the system has no answer (an instant beyond its range), the offset
// it has now.
int32_t SystemUtcOffsetAt(Instant instant);

// The system's time zone, SystemUtcOffsetAt as a LocalZone.
const LocalZone& SystemZone();

}  // namespace core
