// The build's announcement address. Kept alone in this file: a program that links its own
// ConfiguredAnnouncementAddress never pulls this one out of the library.
#include "platform/win32/announcement_view.h"

#ifndef HZ_ANNOUNCEMENT_URL
#define HZ_ANNOUNCEMENT_URL ""
#endif

namespace platform::win32 {

const wchar_t* ConfiguredAnnouncementAddress() {
    return L"" HZ_ANNOUNCEMENT_URL;
}

}  // namespace platform::win32
