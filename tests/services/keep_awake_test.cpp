#include <gtest/gtest.h>

#include <cstdio>

#include "platform/win32/system_services.h"

namespace {

// SetThreadExecutionState returns the state it replaces: each probe reads the state the services left,
// then puts it back.
EXECUTION_STATE StateLeft(EXECUTION_STATE probe) {
    const EXECUTION_STATE left = SetThreadExecutionState(probe);
    SetThreadExecutionState(left);
    return left;
}

TEST(KeepAwakeTest, TheRequestKeepsTheSystemButNotTheDisplayAwakeUntilReleased) {
    platform::win32::DroppedPathMemory wideTexts;
    platform::win32::SystemServices services(wideTexts);

    services.RequestKeepAwake();
    const EXECUTION_STATE requested = StateLeft(ES_CONTINUOUS);
    services.ReleaseKeepAwake();
    const EXECUTION_STATE released = StateLeft(ES_CONTINUOUS | ES_SYSTEM_REQUIRED);
    SetThreadExecutionState(ES_CONTINUOUS);
    std::printf("[ figure   ] execution state while requested 0x%lx, after the release 0x%lx\n",
                static_cast<unsigned long>(requested), static_cast<unsigned long>(released));

    EXPECT_EQ(requested, static_cast<EXECUTION_STATE>(ES_CONTINUOUS | ES_SYSTEM_REQUIRED));
    EXPECT_EQ(released, static_cast<EXECUTION_STATE>(ES_CONTINUOUS));
}

}  // namespace
