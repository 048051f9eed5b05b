// Starting exactly the file a path names, with CreateProcessW and no shell.
#include "platform/win32/launch.h"

#include <vector>

#include "platform/win32/program_path.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/system_error.h"

namespace platform::win32 {

namespace {

constexpr DWORD kIdleWaitMilliseconds = 1000;

model::RequestResult Failure(DWORD error) {
    return {false, error};
}

// A path of one file has no line break (several dropped files do) and no quote (no file name has one,
// and the command line quotes the path).
bool IsOneFileName(const std::wstring& path) {
    return !path.empty() && path.find_first_of(L"\r\n\"") == std::wstring::npos;
}

bool IdentityOf(HANDLE file, BY_HANDLE_FILE_INFORMATION* info) {
    return GetFileInformationByHandle(file, info) != FALSE;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

// Whether the (suspended) process runs the file `expected` is.
bool RunsFile(HANDLE process, const BY_HANDLE_FILE_INFORMATION& expected) {
    std::vector<wchar_t> name(32768);
    DWORD size = static_cast<DWORD>(name.size());
    if (!QueryFullProcessImageNameW(process, 0, name.data(), &size)) return false;
    const ScopedHandle image(CreateFileW(name.data(), FILE_READ_ATTRIBUTES,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION actual{};
    return image.Get() != INVALID_HANDLE_VALUE && IdentityOf(image.Get(), &actual) &&
           SameFile(actual, expected);
}

}  // namespace

std::wstring LaunchPath(std::wstring_view text) {
    if (text.size() >= 2 && text.substr(text.size() - 2) == L"\r\n") text.remove_suffix(2);
    return std::wstring(text);
}

model::RequestResult LaunchProgram(std::wstring_view text) {
    const std::wstring path = LaunchPath(text);
    if (path.empty()) return Failure(ERROR_FILE_NOT_FOUND);
    if (!IsOneFileName(path)) return Failure(ERROR_INVALID_NAME);
    // Held open, shared for reading only, until the process is made: nobody can delete, rename or
    // rewrite the file in between, so the name given to CreateProcess stays that file's.
    const ScopedHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return LastErrorFailure();
    BY_HANDLE_FILE_INFORMATION identity{};
    if (!IdentityOf(file.Get(), &identity)) return LastErrorFailure();
    if ((identity.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Failure(ERROR_ACCESS_DENIED);

    const std::wstring application = FullPath(path);
    // CreateProcessW may write into its command line: give it a private, terminated copy.
    const std::wstring quoted = L"\"" + application + L"\"";
    std::vector<wchar_t> commandLine(quoted.begin(), quoted.end());
    commandLine.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, nullptr, &startup, &process)) {
        return LastErrorFailure();
    }
    const ScopedHandle processHandle(process.hProcess);
    const ScopedHandle threadHandle(process.hThread);
    // The system may still have chosen another file for the name (a name without an extension with
    // ".exe" added): such a process ends before it has run a single instruction.
    if (!RunsFile(process.hProcess, identity)) {
        TerminateProcess(process.hProcess, ERROR_FILE_NOT_FOUND);
        return Failure(ERROR_FILE_NOT_FOUND);
    }
    ResumeThread(process.hThread);
    // A console program returns at once; a slow GUI program holds the thread for at most a second.
    WaitForInputIdle(process.hProcess, kIdleWaitMilliseconds);
    return {};
}

}  // namespace platform::win32
