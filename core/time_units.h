#pragma once

#include <cstdint>

// The clock's units, for arithmetic on whole seconds and milliseconds.
namespace core {

constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kMinutesPerHour = 60;
constexpr int32_t kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;  // 3600
constexpr int32_t kHoursPerDay = 24;
constexpr int32_t kSecondsPerDay = kSecondsPerHour * kHoursPerDay;  // 86400
constexpr int32_t kMillisecondsPerSecond = 1000;

}  // namespace core
