// --cancel's side: finding the program's other instances and asking each to stop its schedule.
#include "platform/win32/other_instances.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/private_messages.h"
#include "platform/win32/scoped_win.h"
#include "platform/win32/window_class_names.h"

namespace platform::win32 {

namespace {

// The version resource a module holds (bytes as its file holds them); empty when it has none.
std::string_view VersionResource(HMODULE module) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), RT_VERSION);  // 1: VS_VERSION_INFO
    if (found == nullptr) return {};
    const void* data = LockResource(LoadResource(module, found));
    if (data == nullptr) return {};
    return {static_cast<const char*>(data), SizeofResource(module, found)};
}

BOOL CALLBACK CollectMainWindow(HWND window, LPARAM context) {
    wchar_t className[64] = {};
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != GetCurrentProcessId() && GetClassNameW(window, className, 64) > 0 &&
        std::wstring_view(className) == kMainWindowClass)
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

// The main windows of the program's class in other processes, in the order EnumWindows gives them.
std::vector<HWND> CandidateWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectMainWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Whether the process runs this program: its image file holds this program's version resource. An
// error when the process cannot be opened or its file read.
bool RunsThisProgram(DWORD pid, bool* same, DWORD* error) {
    const ScopedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    std::vector<wchar_t> path(32768);
    DWORD size = static_cast<DWORD>(path.size());
    if (process.Get() == nullptr || !QueryFullProcessImageNameW(process.Get(), 0, path.data(), &size)) {
        *error = GetLastError();
        return false;
    }
    // Its resources only: nothing of the file runs, and no DLL is looked for.
    const HMODULE image =
        LoadLibraryExW(path.data(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (image == nullptr) {
        *error = GetLastError();
        return false;
    }
    const std::string_view own = VersionResource(GetModuleHandleW(nullptr));
    *same = !own.empty() && VersionResource(image) == own;
    FreeLibrary(image);
    return true;
}

// `started`: GetTickCount() when the first instance was asked; all of them share one limit.
InstanceReply AskOne(HWND window, DWORD pid, DWORD started) {
    const DWORD elapsed = GetTickCount() - started;  // modulo 2^32, across a wrap too
    if (elapsed >= static_cast<DWORD>(model::kStopAnswerTimeoutMs)) return {pid, std::nullopt, ERROR_TIMEOUT};
    DWORD_PTR result = 0;
    SetLastError(ERROR_SUCCESS);
    if (!SendMessageTimeoutW(window, StopRequestMessage(), 0, 0, SMTO_ABORTIFHUNG,
                             static_cast<UINT>(model::kStopAnswerTimeoutMs) - elapsed, &result)) {
        const DWORD error = GetLastError();
        return {pid, std::nullopt, error != ERROR_SUCCESS ? error : static_cast<DWORD>(ERROR_TIMEOUT)};
    }
    const std::optional<model::StopAnswer> answer = model::StopAnswerFromNumber(static_cast<int64_t>(result));
    if (!answer) return {pid, std::nullopt, ERROR_NOT_SUPPORTED};
    return {pid, answer, ERROR_SUCCESS};
}

}  // namespace

std::vector<InstanceReply> StopOtherInstances() {
    std::vector<InstanceReply> replies;
    const DWORD started = GetTickCount();
    for (HWND window : CandidateWindows()) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid == 0) continue;  // gone meanwhile
        bool same = false;
        DWORD error = ERROR_SUCCESS;
        if (!RunsThisProgram(pid, &same, &error)) {
            replies.push_back({pid, std::nullopt, error});
        } else if (!same) {
            replies.push_back({pid, std::nullopt, ERROR_SUCCESS, true});
        } else {
            replies.push_back(AskOne(window, pid, started));
        }
    }
    return replies;
}

}  // namespace platform::win32
