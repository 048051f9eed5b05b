#pragma once

// Constants shared by the date-time operations of the core; not part of its interface.

#include "core/time_units.h"

namespace core {

// Fractions of a day, each the double nearest to the exact reciprocal.
constexpr double kDaysPerHour = 1.0 / kHoursPerDay;
constexpr double kDaysPerMinute = 1.0 / (kHoursPerDay * kMinutesPerHour);
constexpr double kDaysPerSecond = 1.0 / kSecondsPerDay;

// Half a second in days, as written (the nearest double to 5.787037037037037e-6, not to 1/172800).
constexpr double kHalfSecondInDays = 5.787037037037037e-6;

}  // namespace core
