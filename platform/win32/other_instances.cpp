// --cancel's side: finding the program's other instances and asking each to stop its schedule.
#include "platform/win32/other_instances.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/window_identity.h"
#include "platform/win32/private_messages.h"
#include "platform/win32/program_path.h"
#include "platform/win32/scoped_win.h"

namespace platform::win32 {

namespace {

constexpr UINT kAnswerTimeoutMs = 5000;

std::wstring FileNameOf(const std::wstring& path) {
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

bool SameFileName(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

BOOL CALLBACK CollectMainWindow(HWND window, LPARAM context) {
    wchar_t className[64] = {};
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != GetCurrentProcessId() && GetClassNameW(window, className, 64) > 0 &&
        std::wstring_view(className) == model::kMainWindowClass)
        reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
    return TRUE;
}

// The main windows of the program's class in other processes, in the order EnumWindows gives them.
std::vector<HWND> CandidateWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectMainWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The file name of the process's image; an error when the process cannot be opened or asked.
bool ImageFileName(DWORD pid, std::wstring* name, DWORD* error) {
    const ScopedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    std::vector<wchar_t> path(32768);
    DWORD size = static_cast<DWORD>(path.size());
    if (process.Get() == nullptr || !QueryFullProcessImageNameW(process.Get(), 0, path.data(), &size)) {
        *error = GetLastError();
        return false;
    }
    *name = FileNameOf(std::wstring(path.data(), size));
    return true;
}

InstanceReply AskOne(HWND window, DWORD pid) {
    DWORD_PTR result = 0;
    SetLastError(ERROR_SUCCESS);
    if (!SendMessageTimeoutW(window, kStopRequestMessage, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                             &result)) {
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
    const std::wstring ownName = FileNameOf(ProgramPath());
    for (HWND window : CandidateWindows()) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        if (pid == 0) continue;  // gone meanwhile
        std::wstring imageName;
        DWORD error = ERROR_SUCCESS;
        if (!ImageFileName(pid, &imageName, &error)) {
            replies.push_back({pid, std::nullopt, error});
            continue;
        }
        // Another program that took the class name is none of ours.
        if (!SameFileName(imageName, ownName)) continue;
        replies.push_back(AskOne(window, pid));
    }
    return replies;
}

}  // namespace platform::win32
