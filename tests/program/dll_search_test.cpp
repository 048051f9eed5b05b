// The DLL search restriction, in a process whose folder holds planted DLLs (oleacc.dll, msimg32.dll,
// comctl32.dll) and whose environment tells Wine to prefer a DLL beside the program, as Windows does for any
// DLL that is not a KnownDLL. The tests run in declaration order: the last one restricts the process.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/win32/system_dll_search.h"

namespace {

std::filesystem::path ModulePath(HMODULE module) {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())));
    return std::filesystem::path(path);
}

std::filesystem::path SystemFolder() {
    wchar_t folder[MAX_PATH + 1];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH + 1);
    return std::filesystem::path(std::wstring(folder, length));
}

std::filesystem::path OwnFolder() {
    return ModulePath(nullptr).parent_path();
}

bool Marked(const wchar_t* dll) {
    return std::filesystem::exists(OwnFolder() / (std::wstring(dll) + L".loaded"));
}

// Marks left by an earlier run say nothing about this one.
class DllSearch : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const wchar_t* dll : {L"msimg32.dll", L"oleacc.dll", L"comctl32.dll"})
            std::filesystem::remove(OwnFolder() / (std::wstring(dll) + L".loaded"));
    }
};

// Without a restriction a bare name finds the planted copy: the set-up shows what it should.
TEST_F(DllSearch, UnrestrictedBareNameTakesThePlantedCopy) {
    const HMODULE planted = LoadLibraryW(L"msimg32.dll");
    ASSERT_NE(planted, nullptr);
    EXPECT_EQ(ModulePath(planted).parent_path(), OwnFolder());
    EXPECT_TRUE(Marked(L"msimg32.dll"));
}

// The loader the delay-load hook uses where the system has no default-directories call.
TEST_F(DllSearch, LoadFromSystemFolderIgnoresThePlantedCopy) {
    const HMODULE module = platform::win32::LoadFromSystemFolder("oleacc.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ModulePath(module).parent_path(), SystemFolder());
    EXPECT_FALSE(Marked(L"oleacc.dll"));
    EXPECT_EQ(platform::win32::LoadFromSystemFolder("no-such-library.dll"), nullptr);
}

TEST_F(DllSearch, RestrictedBareNameTakesTheSystemCopy) {
    platform::win32::RestrictDllSearchToSystem();
    // A name this process has not loaded before.
    const HMODULE module = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(ModulePath(module).parent_path(), SystemFolder());
    EXPECT_FALSE(Marked(L"comctl32.dll"));
}

}  // namespace
