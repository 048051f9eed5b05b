// The Windows definition of core::CurrentTime: the system's local time.
#include <windows.h>

#include "core/datetime.h"

namespace core {

// The local wall clock truncated to the second, built from its six fields so that it equals bit for bit
// the value a date text of the same second reads as.
DateTime CurrentTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const std::optional<DateTime> value =
        DateTimeFromFields(now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond);
    return ClampToValidRange(value.value_or(kDateTimeMin));
}

}  // namespace core
