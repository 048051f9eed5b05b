#include "platform/win32/session_action.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A session action by its number (1 shut down, 2 restart, 3 log off); any other number lies outside the
// enumeration and must request nothing.
model::SessionAction Action(int32_t number) {
    return static_cast<model::SessionAction>(number);
}

struct FlagCase {
    const char* name;
    int32_t action;
    bool force;
    bool isNt;
    std::optional<UINT> flags;
};
void PrintTo(const FlagCase& c, std::ostream* out) {
    *out << c.name;
}

const FlagCase kFlagCases[] = {
    {"ShutDownForcedNt", 1, true, true, 0xC},
    {"ShutDownForcedOther", 1, true, false, 0x5},
    {"ShutDownNt", 1, false, true, 0x8},
    {"ShutDownOther", 1, false, false, 0x1},
    {"RestartForcedNt", 2, true, true, 0x6},
    {"RestartForcedOther", 2, true, false, 0x6},
    {"RestartNt", 2, false, true, 0x2},
    {"RestartOther", 2, false, false, 0x2},
    {"LogOffForcedNt", 3, true, true, 0x4},
    {"LogOffForcedOther", 3, true, false, 0x4},
    {"LogOffNt", 3, false, true, 0x0},
    {"LogOffOther", 3, false, false, 0x0},
    {"ZeroForcedNt", 0, true, true, std::nullopt},
    {"FourForcedNt", 4, true, true, std::nullopt},
    {"MinusOneOther", -1, false, false, std::nullopt},
};

class SessionFlagsTest : public testing::TestWithParam<FlagCase> {};

TEST_P(SessionFlagsTest, MatchesTheTable) {
    const FlagCase& c = GetParam();
    EXPECT_EQ(platform::win32::SessionFlags(Action(c.action), c.force, c.isNt), c.flags);
}

INSTANTIATE_TEST_SUITE_P(AllActions, SessionFlagsTest, testing::ValuesIn(kFlagCases),
                         [](const testing::TestParamInfo<FlagCase>& row) {
                             return std::string(row.param.name);
                         });

// A recording stand-in for the operating system: nothing here ends a session.
struct FakeSystem {
    static inline bool nt = true;
    static inline DWORD privilegeError = ERROR_SUCCESS;
    static inline DWORD exitError = ERROR_SUCCESS;
    static inline std::vector<std::string> calls;
    static inline std::vector<UINT> exitFlags;
    static inline std::vector<DWORD> exitReasons;

    static model::RequestResult Result(DWORD error) {
        return error == ERROR_SUCCESS ? model::RequestResult{} : model::RequestResult{false, error};
    }
    static bool IsNt() {
        calls.push_back("platform");
        return nt;
    }
    static model::RequestResult EnablePrivilege() {
        calls.push_back("privilege");
        return Result(privilegeError);
    }
    static model::RequestResult RequestExit(UINT flags, DWORD reason) {
        calls.push_back("exit");
        exitFlags.push_back(flags);
        exitReasons.push_back(reason);
        return Result(exitError);
    }
    static platform::win32::SessionSystem System() { return {IsNt, EnablePrivilege, RequestExit}; }
};

class RequestSessionActionTest : public testing::Test {
  protected:
    void SetUp() override {
        FakeSystem::nt = true;
        FakeSystem::privilegeError = ERROR_SUCCESS;
        FakeSystem::exitError = ERROR_SUCCESS;
        FakeSystem::calls.clear();
        FakeSystem::exitFlags.clear();
        FakeSystem::exitReasons.clear();
    }
};

TEST_F(RequestSessionActionTest, OutOfRangeActionsTouchNothing) {
    for (int32_t action : {0, 4, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(action);
        const model::RequestResult result =
            platform::win32::RequestSessionAction(Action(action), true, FakeSystem::System());
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.errorCode, static_cast<uint32_t>(ERROR_INVALID_PARAMETER));
        EXPECT_TRUE(FakeSystem::calls.empty());
    }
}

// SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER | SHTDN_REASON_FLAG_PLANNED: both codes are 0.
constexpr DWORD kPlannedOther = 0x80000000;

TEST_F(RequestSessionActionTest, EnablesThePrivilegeThenRequestsTheFlagsWithThePlannedReason) {
    struct Case {
        int32_t action;
        bool force;
        bool nt;
        UINT flags;
    };
    for (const Case& c : {Case{1, true, true, 0xC}, Case{1, true, false, 0x5}, Case{2, true, true, 0x6},
                          Case{3, true, true, 0x4}, Case{1, false, true, 0x8}, Case{3, false, true, 0x0}}) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " force " << c.force << " nt " << c.nt);
        SetUp();
        FakeSystem::nt = c.nt;
        EXPECT_TRUE(
            platform::win32::RequestSessionAction(Action(c.action), c.force, FakeSystem::System()).succeeded);
        ASSERT_FALSE(FakeSystem::calls.empty());
        // A log-off needs no privilege and asks for none.
        EXPECT_EQ(FakeSystem::calls.front(), c.action == 3 ? "exit" : "privilege");
        EXPECT_EQ(FakeSystem::calls.back(), "exit");
        EXPECT_EQ(FakeSystem::exitFlags, std::vector<UINT>{c.flags});
        EXPECT_EQ(FakeSystem::exitReasons, std::vector<DWORD>{kPlannedOther});
    }
}

// Each refusal carries the error of the step that refused.
TEST_F(RequestSessionActionTest, ARefusalCarriesTheErrorOfTheStepThatRefused) {
    for (int32_t action : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "privilege refused, action " << action);
        SetUp();
        FakeSystem::privilegeError = ERROR_NOT_ALL_ASSIGNED;
        const model::RequestResult result =
            platform::win32::RequestSessionAction(Action(action), true, FakeSystem::System());
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.errorCode, static_cast<uint32_t>(ERROR_NOT_ALL_ASSIGNED));
        EXPECT_TRUE(FakeSystem::exitFlags.empty());  // nothing requested
    }
    SCOPED_TRACE("ExitWindowsEx refused");
    SetUp();
    FakeSystem::exitError = ERROR_ACCESS_DENIED;
    const model::RequestResult result =
        platform::win32::RequestSessionAction(model::SessionAction::Restart, true, FakeSystem::System());
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.errorCode, static_cast<uint32_t>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(FakeSystem::exitFlags, std::vector<UINT>{0x6});
}

bool ShutdownPrivilegeEnabled() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    LUID shutdown{};
    LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &shutdown);
    DWORD size = 0;
    GetTokenInformation(token, TokenPrivileges, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    bool enabled = false;
    if (GetTokenInformation(token, TokenPrivileges, buffer.data(), size, &size)) {
        const auto* privileges = reinterpret_cast<const TOKEN_PRIVILEGES*>(buffer.data());
        for (DWORD i = 0; i < privileges->PrivilegeCount; ++i) {
            const LUID_AND_ATTRIBUTES& entry = privileges->Privileges[i];
            if (entry.Luid.LowPart == shutdown.LowPart && entry.Luid.HighPart == shutdown.HighPart) {
                enabled = (entry.Attributes & SE_PRIVILEGE_ENABLED) != 0;
            }
        }
    }
    CloseHandle(token);
    return enabled;
}

// A user who does not hold the shut-down privilege (a lab or a server account) still logs off, forced.
TEST_F(RequestSessionActionTest, LogOffWithoutTheShutdownPrivilege) {
    FakeSystem::privilegeError = ERROR_NOT_ALL_ASSIGNED;
    const model::RequestResult result =
        platform::win32::RequestSessionAction(model::SessionAction::LogOff, true, FakeSystem::System());
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(FakeSystem::calls, std::vector<std::string>{"exit"});
    EXPECT_EQ(FakeSystem::exitFlags, std::vector<UINT>{0x4});
    EXPECT_EQ(FakeSystem::exitReasons, std::vector<DWORD>{kPlannedOther});
}

// Only the process's own token changes; no session is requested.
TEST(EnableShutdownPrivilegeTest, EnablesItInTheOwnToken) {
    EXPECT_TRUE(platform::win32::IsNtPlatform());
    const model::RequestResult result = platform::win32::EnableShutdownPrivilege();
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.errorCode, 0u);
    EXPECT_TRUE(ShutdownPrivilegeEnabled());
}

}  // namespace
