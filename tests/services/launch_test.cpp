#include "platform/win32/launch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/win32/native_text.h"
#include "platform/win32/system_services.h"
#include "services_test_support.h"

namespace {

namespace fs = std::filesystem;
using services_test::Helper;
using services_test::ReadAll;
using services_test::ScratchDir;
using services_test::WaitForFile;
using std::chrono::milliseconds;

constexpr milliseconds kMarkerTimeout{10000};

// Launches through the services, as the execution tick does with the path box's GBK text.
struct TimedLaunch {
    bool started;
    uint32_t errorCode;
    long long milliseconds;
};
TimedLaunch Launch(platform::win32::SystemServices& services, const std::wstring& text) {
    const auto start = std::chrono::steady_clock::now();
    const model::RequestResult result = services.LaunchProgram(platform::win32::WideToGbk(text));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return {result.succeeded, result.errorCode, std::chrono::duration_cast<milliseconds>(elapsed).count()};
}

void Report(const char* what, const TimedLaunch& launch) {
    std::printf("[ figure   ] launch of %s: %s (error %lu) after %lld ms\n", what,
                launch.started ? "started" : "refused", static_cast<unsigned long>(launch.errorCode),
                launch.milliseconds);
}

class LaunchTest : public testing::Test {
  protected:
    ScratchDir scratch_;
    platform::win32::DroppedPathMemory wideTexts_;
    platform::win32::SystemServices services_{wideTexts_};
};

// The started program was asked to show its window normally (STARTF_USESHOWWINDOW, SW_SHOWNORMAL).
constexpr const char* kShownNormally = "flags=1 show=1";

TEST_F(LaunchTest, StartsAConsoleProgram) {
    const TimedLaunch launch = Launch(services_, Helper(L"hz_console_helper").wstring());
    Report("a console program", launch);
    EXPECT_TRUE(launch.started);
    ASSERT_TRUE(WaitForFile(scratch_.Marker(L"hz_console_helper.exe"), kMarkerTimeout));
    EXPECT_EQ(ReadAll(scratch_.Marker(L"hz_console_helper.exe")), kShownNormally);
}

TEST_F(LaunchTest, StartsAGuiProgramShownNormally) {
    const TimedLaunch launch = Launch(services_, Helper(L"hz_gui_helper").wstring());
    Report("a GUI program", launch);
    EXPECT_TRUE(launch.started);
    ASSERT_TRUE(WaitForFile(scratch_.Marker(L"hz_gui_helper.exe"), kMarkerTimeout));
    EXPECT_EQ(ReadAll(scratch_.Marker(L"hz_gui_helper.exe")), kShownNormally);
}

// The program takes three seconds to open its window; the launch gives up waiting for it after one.
TEST_F(LaunchTest, DoesNotWaitLongForASlowProgram) {
    const fs::path slow = scratch_.Path() / L"slow gui.exe";
    fs::copy_file(Helper(L"hz_gui_helper"), slow);
    const TimedLaunch launch = Launch(services_, slow.wstring());
    Report("a GUI program slow to start", launch);
    EXPECT_TRUE(launch.started);
    EXPECT_LT(launch.milliseconds, 2500);
    EXPECT_TRUE(WaitForFile(scratch_.Marker(L"slow gui.exe"), kMarkerTimeout));
}

TEST_F(LaunchTest, RefusesWhatIsNoProgram) {
    const fs::path document = scratch_.Path() / L"read me.txt";
    {
        HANDLE file = CreateFileW(document.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, "notes", 5, &written, nullptr);
        CloseHandle(file);
    }
    // The system's own error comes back: the codes Windows and Wine agree on are checked.
    struct Case {
        const char* name;
        std::wstring text;
        DWORD errorCode;  // 0: any error
    };
    for (const Case& c :
         {Case{"an empty path", L"", ERROR_FILE_NOT_FOUND},
          Case{"a document", document.wstring(), ERROR_BAD_EXE_FORMAT},
          Case{"a folder", scratch_.Path().wstring(), ERROR_ACCESS_DENIED},
          Case{"a file that is gone", (scratch_.Path() / L"gone.exe").wstring(), ERROR_FILE_NOT_FOUND},
          Case{"a file in a folder that is gone", (scratch_.Path() / L"gone" / L"a.exe").wstring(),
               ERROR_PATH_NOT_FOUND},
          Case{"two dropped files",
               Helper(L"hz_console_helper").wstring() + L"\r\n" + document.wstring() + L"\r\n",
               ERROR_INVALID_NAME}}) {
        SCOPED_TRACE(c.name);
        const TimedLaunch launch = Launch(services_, c.text);
        Report(c.name, launch);
        EXPECT_FALSE(launch.started);
        EXPECT_NE(launch.errorCode, 0u);
        if (c.errorCode != 0) {
            EXPECT_EQ(launch.errorCode, c.errorCode);
        }
    }
}

// What the launch would do with a path, found without starting anything.
TEST_F(LaunchTest, RunnableFileErrorSaysWhyWithoutStartingAnything) {
    const fs::path document = scratch_.Path() / L"read me.txt";
    const fs::path batch = scratch_.Path() / L"back up.bat";
    const fs::path percent = scratch_.Path() / L"100%.cmd";
    for (const fs::path& file : {document, batch, percent})
        CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const struct {
        const char* name;
        std::wstring path;
        DWORD error;
    } cases[] = {
        {"a program", Helper(L"hz_console_helper").wstring(), 0},
        {"a batch file", batch.wstring(), 0},
        {"a document", document.wstring(), ERROR_BAD_EXE_FORMAT},
        {"a folder", scratch_.Path().wstring(), ERROR_DIRECTORY},
        {"nothing there", (scratch_.Path() / L"gone.exe").wstring(), ERROR_FILE_NOT_FOUND},
        {"a batch file whose name holds %", percent.wstring(), ERROR_INVALID_NAME},
        {"a path of 260 characters", (scratch_.Path() / std::wstring(250, L'a')).wstring() + L".exe",
         ERROR_FILENAME_EXCED_RANGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::win32::RunnableFileError(c.path), c.error);
    }
    EXPECT_FALSE(fs::exists(scratch_.Marker(L"hz_console_helper.exe")));
}

// A batch file runs through the command interpreter with exactly that file, in its own folder: the
// characters of its name the interpreter would read as commands are read as the name's. Decoys at the
// words before "&" would run if the name were not quoted.
TEST_F(LaunchTest, BatchFilesRunThroughTheInterpreterExactlyAsNamed) {
    int index = 0;
    for (const wchar_t* name : {L"run me.bat", L"a & b.bat", L"x ^ y (1).cmd"}) {
        SCOPED_TRACE(platform::win32::WideToGbk(name));
        const fs::path folder = scratch_.Path() / (L"batch" + std::to_wstring(++index));
        fs::create_directories(folder);
        const auto write = [](const fs::path& file, const char* content) {
            HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            DWORD written = 0;
            WriteFile(handle, content, static_cast<DWORD>(std::strlen(content)), &written, nullptr);
            CloseHandle(handle);
        };
        write(folder / name, "@echo off\r\necho %CD%> \"%~dp0ran.txt\"\r\n");
        for (const wchar_t* decoy : {L"a.bat", L"b.bat", L"x.bat"})
            write(folder / decoy, "@echo off\r\necho decoy> \"%~dp0decoy.txt\"\r\n");
        const TimedLaunch launch = Launch(services_, (folder / name).wstring());
        Report("a batch file", launch);
        EXPECT_TRUE(launch.started) << launch.errorCode;
        ASSERT_TRUE(WaitForFile(folder / L"ran.txt", kMarkerTimeout));
        std::string ran = ReadAll(folder / L"ran.txt");
        while (!ran.empty() && (ran.back() == '\n' || ran.back() == '\r' || ran.back() == ' '))
            ran.pop_back();
        EXPECT_EQ(ran, platform::win32::WideToGbk(folder.wstring()));
        EXPECT_FALSE(fs::exists(folder / L"decoy.txt"));
    }
    // A "%" in the name would be read as a variable: refused, nothing started.
    const fs::path percent = scratch_.Path() / L"%PATH%.bat";
    CloseHandle(CreateFileW(percent.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const TimedLaunch refused = Launch(services_, percent.wstring());
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.errorCode, static_cast<uint32_t>(ERROR_INVALID_NAME));
}

// C:\...\Program Files\Tool\run me.exe with decoys at the two unquoted prefixes CreateProcess would try
// first: C:\...\Program.exe and C:\...\Program Files\Tool\run.exe.
class PathWithSpacesTest : public LaunchTest {
  protected:
    void SetUp() override {
        const fs::path tool = scratch_.Path() / L"Program Files" / L"Tool";
        fs::create_directories(tool);
        program_ = tool / L"run me.exe";
        fs::copy_file(Helper(L"hz_console_helper"), program_);
        fs::copy_file(Helper(L"hz_decoy_helper"), scratch_.Path() / L"Program.exe");
        fs::copy_file(Helper(L"hz_decoy_helper"), tool / L"run.exe");
    }
    bool DecoyRan() const {
        return fs::exists(scratch_.Marker(L"Program.exe")) || fs::exists(scratch_.Marker(L"run.exe"));
    }

    fs::path program_;
};

// The started program works in its own file's folder, not in the timer's: that folder is the one in
// its DLL search path.
TEST_F(PathWithSpacesTest, StartsInItsOwnFolder) {
    ASSERT_TRUE(SetCurrentDirectoryW(scratch_.Path().c_str()));
    const TimedLaunch launch = Launch(services_, program_.wstring());
    EXPECT_TRUE(launch.started);
    ASSERT_TRUE(WaitForFile(scratch_.Marker(L"run me.exe"), kMarkerTimeout));
    std::string folder = ReadAll(scratch_.Marker(L"run me.exe").replace_extension(L".dir"));
    EXPECT_EQ(folder + "\\", platform::win32::WideToGbk(program_.parent_path().wstring()) + "\\");
}

TEST_F(PathWithSpacesTest, TheDecoyIsWhatAnUnquotedCommandLineStarts) {
    // The hazard itself: the path handed to CreateProcess unquoted starts the decoy.
    std::wstring unquoted = program_.wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, unquoted.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_TRUE(WaitForFile(scratch_.Marker(L"Program.exe"), kMarkerTimeout));
}

TEST_F(PathWithSpacesTest, StartsExactlyTheNamedFile) {
    for (const wchar_t* ending : {L"", L"\r\n"}) {
        SCOPED_TRACE(ending[0] == L'\0' ? "plain" : "with a trailing line break");
        fs::remove(scratch_.Marker(L"run me.exe"));
        const TimedLaunch launch = Launch(services_, program_.wstring() + ending);
        EXPECT_TRUE(launch.started);
        ASSERT_TRUE(WaitForFile(scratch_.Marker(L"run me.exe"), kMarkerTimeout));
        EXPECT_FALSE(DecoyRan());
    }
}

// Texts that name no one existing program, each with a decoy at a name CreateProcess would try for it:
// the launch fails with the system's words and starts nothing at all.
TEST_F(PathWithSpacesTest, StartsNothingButTheNamedFile) {
    const fs::path tool = program_.parent_path();
    fs::copy_file(Helper(L"hz_decoy_helper"), scratch_.Path() / L"New.exe");
    fs::create_directories(scratch_.Path() / L"New folder");
    struct Case {
        const char* name;
        std::wstring text;
        DWORD errorCode;
    };
    const std::wstring vanished = (tool / L"run now.exe").wstring();
    for (const Case& c : {
             // Program.exe and New.exe are the unquoted prefixes of these folders.
             Case{"a folder", (scratch_.Path() / L"Program Files").wstring(), ERROR_ACCESS_DENIED},
             Case{"a dropped new folder", (scratch_.Path() / L"New folder").wstring() + L"\r\n",
                  ERROR_ACCESS_DENIED},
             // A dropped file deleted before its second: its first word, run.exe, is a program.
             Case{"a vanished file", vanished, ERROR_FILE_NOT_FOUND},
             Case{"a path whose first word names a program", (tool / L"run.exe now").wstring(),
                  ERROR_FILE_NOT_FOUND},
             Case{"several dropped files, the decoy first",
                  (tool / L"run.exe").wstring() + L"\r\n" + program_.wstring() + L"\r\n", ERROR_INVALID_NAME},
         }) {
        SCOPED_TRACE(c.name);
        const TimedLaunch launch = Launch(services_, c.text);
        Report(c.name, launch);
        EXPECT_FALSE(launch.started);
        EXPECT_EQ(launch.errorCode, c.errorCode);
    }
    Sleep(500);  // a started decoy would have written its marker by now
    EXPECT_FALSE(DecoyRan());
    EXPECT_FALSE(fs::exists(scratch_.Marker(L"New.exe")));
    EXPECT_FALSE(fs::exists(scratch_.Marker(L"run me.exe")));
}

// A file without an extension beside a program of the same name with ".exe": that one never starts.
TEST_F(PathWithSpacesTest, NeverAddsAnExtension) {
    const fs::path bare = program_.parent_path() / L"run";
    fs::copy_file(Helper(L"hz_console_helper"), bare);
    const TimedLaunch launch = Launch(services_, bare.wstring());
    Report("a program file without an extension", launch);
    if (launch.started) {
        EXPECT_TRUE(WaitForFile(scratch_.Marker(L"run"), kMarkerTimeout));
    }
    Sleep(500);
    EXPECT_FALSE(DecoyRan());
}

// A dropped path with characters outside code page 936 reaches the services only as GBK with '?' in their
// place; the remembered drop still holds the real path.
TEST_F(LaunchTest, StartsANonGbkDroppedPath) {
    const fs::path folder = scratch_.Path() / L"\uD55C\uAE00 \U0001F600";
    fs::create_directories(folder);
    const std::wstring path = (folder / L"tool.exe").wstring();
    fs::copy_file(Helper(L"hz_console_helper"), path);
    ASSERT_NE(platform::win32::GbkToWide(platform::win32::WideToGbk(path)), path);

    EXPECT_FALSE(Launch(services_, path).started);  // nothing dropped: the GBK text names no file
    EXPECT_FALSE(fs::exists(scratch_.Marker(L"tool.exe")));

    wideTexts_.Remember(path);
    EXPECT_TRUE(Launch(services_, path).started);
    EXPECT_TRUE(WaitForFile(scratch_.Marker(L"tool.exe"), kMarkerTimeout));
    // A path that is not the dropped one is taken as it is.
    EXPECT_TRUE(Launch(services_, Helper(L"hz_console_helper").wstring()).started);
    EXPECT_TRUE(WaitForFile(scratch_.Marker(L"hz_console_helper.exe"), kMarkerTimeout));
}

}  // namespace
