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

// A batch file runs through the command interpreter; any other file must be a program itself.
bool IsBatchFile(const std::wstring& path) {
    const size_t dot = path.find_last_of(L".\\/");
    if (dot == std::wstring::npos || path[dot] != L'.') return false;
    const wchar_t* extension = path.c_str() + dot + 1;
    return lstrcmpiW(extension, L"bat") == 0 || lstrcmpiW(extension, L"cmd") == 0;
}

// The folder a full path's file lies in, with its last separator ("C:\x\" for "C:\x\tool.exe").
std::wstring FolderOf(const std::wstring& full) {
    return full.substr(0, full.find_last_of(L"\\/") + 1);
}

// The system's own command interpreter, never one found beside a document or on the search path.
std::wstring CommandInterpreter() {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    return std::wstring(folder, length) + L"\\cmd.exe";
}

// The process made suspended, in `folder`, shown normally, inheriting no handle; false with the
// system's error in the last error.
bool MakeProcess(const std::wstring& application, std::wstring commandLine, const std::wstring& folder,
                 PROCESS_INFORMATION& process) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    // CreateProcessW may write into its command line: it gets a private, terminated copy.
    return CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                          nullptr, folder.c_str(), &startup, &process) != FALSE;
}

}  // namespace

DWORD RunnableFileError(const std::wstring& path) {
    if (path.size() >= MAX_PATH) return ERROR_FILENAME_EXCED_RANGE;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return ERROR_FILE_NOT_FOUND;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return ERROR_DIRECTORY;
    if (IsBatchFile(path)) return path.find(L'%') == std::wstring::npos ? 0 : ERROR_INVALID_NAME;
    DWORD binaryType = 0;
    return GetBinaryTypeW(path.c_str(), &binaryType) ? 0 : ERROR_BAD_EXE_FORMAT;
}

std::wstring LaunchPath(std::wstring_view text) {
    if (text.size() >= 2 && text.substr(text.size() - 2) == L"\r\n") text.remove_suffix(2);
    return std::wstring(text);
}

model::RequestResult LaunchProgram(std::wstring_view text) {
    const std::wstring path = LaunchPath(text);
    if (path.empty()) return Failure(ERROR_FILE_NOT_FOUND);
    if (!IsOneFileName(path)) return Failure(ERROR_INVALID_NAME);
    const std::wstring full = FullPath(path);
    // The Windows API's paths end at MAX_PATH characters for a program that has not opted into longer
    // ones: say so, rather than let a shortened name start another file.
    if (full.size() >= MAX_PATH) return Failure(ERROR_FILENAME_EXCED_RANGE);
    // Held open, shared for reading only, until the process is made: nobody can delete, rename or
    // rewrite the file in between, so the name given to CreateProcess stays that file's.
    const ScopedHandle file(CreateFileW(full.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) return LastErrorFailure();
    BY_HANDLE_FILE_INFORMATION identity{};
    if (!IdentityOf(file.Get(), &identity)) return LastErrorFailure();
    if ((identity.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Failure(ERROR_ACCESS_DENIED);

    // The started program works in its own file's folder, as Explorer starts it: that folder, not this
    // program's (a Downloads folder, say), is the one in its DLL search path.
    const std::wstring folder = FolderOf(full);
    const bool batch = IsBatchFile(full);
    // The interpreter reads a "%" inside quotes as the start of a variable: such a name would run
    // something else than the file.
    if (batch && full.find(L'%') != std::wstring::npos) return Failure(ERROR_INVALID_NAME);
    const std::wstring interpreter = batch ? CommandInterpreter() : full;
    if (interpreter.empty()) return LastErrorFailure();
    // A batch file: /d, no AutoRun commands; /s with the whole quoted once more, so that the quotes
    // around the path are kept and "&", "^", "(" and spaces in its name are read as the name's own.
    std::wstring commandLine(batch ? L"cmd.exe /d /v:off /s /c \"\"" : L"\"");
    commandLine.append(full).append(batch ? L"\"\"" : L"\"");
    PROCESS_INFORMATION made{};
    if (!MakeProcess(interpreter, commandLine, folder, made)) return LastErrorFailure();
    const ScopedHandle process(made.hProcess);
    const ScopedHandle thread(made.hThread);
    // The system may still have chosen another file for the name: such a process ends before it has
    // run a single instruction, and the file named is no program it would start.
    if (!batch && !RunsFile(process.Get(), identity)) {
        TerminateProcess(process.Get(), ERROR_BAD_EXE_FORMAT);
        return Failure(ERROR_BAD_EXE_FORMAT);
    }
    ResumeThread(thread.Get());
    // A console program returns at once; a slow GUI program holds the thread for at most a second.
    WaitForInputIdle(process.Get(), kIdleWaitMilliseconds);
    return {};
}

}  // namespace platform::win32
