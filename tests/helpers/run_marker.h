#pragma once

#include <windows.h>

#include <cstdio>
#include <cwchar>

// Records that this program ran: creates "<own exe name>.ran" in the folder named by the environment
// variable HZ_MARKER_DIR, holding how the program was asked to show its window, and "<own exe name>.dir"
// beside it, holding its current folder (UTF-8). Does nothing without it.
inline void WriteRunMarker() {
    wchar_t folder[MAX_PATH];
    const DWORD folderLength = GetEnvironmentVariableW(L"HZ_MARKER_DIR", folder, MAX_PATH);
    if (folderLength == 0 || folderLength >= MAX_PATH) return;
    wchar_t exePath[MAX_PATH];
    GetModuleFileNameW(nullptr, exePath, MAX_PATH);
    const wchar_t* name = std::wcsrchr(exePath, L'\\');
    name = name != nullptr ? name + 1 : exePath;
    wchar_t markerPath[2 * MAX_PATH];
    std::swprintf(markerPath, 2 * MAX_PATH, L"%ls\\%ls.ran", folder, name);
    STARTUPINFOW startup{};
    GetStartupInfoW(&startup);
    char content[64];
    const int length = std::snprintf(content, sizeof(content), "flags=%lu show=%u",
                                     static_cast<unsigned long>(startup.dwFlags), startup.wShowWindow);
    // Written to a temporary name and renamed, so that a reader never sees half a marker.
    wchar_t partPath[2 * MAX_PATH + 8];
    std::swprintf(partPath, 2 * MAX_PATH + 8, L"%ls.part", markerPath);
    HANDLE file =
        CreateFileW(partPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, content, static_cast<DWORD>(length), &written, nullptr);
    CloseHandle(file);
    wchar_t current[MAX_PATH];
    const DWORD currentLength = GetCurrentDirectoryW(MAX_PATH, current);
    char currentUtf8[4 * MAX_PATH];
    const int utf8Length = WideCharToMultiByte(CP_UTF8, 0, current, static_cast<int>(currentLength),
                                               currentUtf8, sizeof(currentUtf8), nullptr, nullptr);
    wchar_t dirPath[2 * MAX_PATH];
    std::swprintf(dirPath, 2 * MAX_PATH, L"%ls\\%ls.dir", folder, name);
    HANDLE dir =
        CreateFileW(dirPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (dir != INVALID_HANDLE_VALUE) {
        WriteFile(dir, currentUtf8, static_cast<DWORD>(utf8Length), &written, nullptr);
        CloseHandle(dir);
    }
    // Last: a reader that sees the marker finds the folder written.
    MoveFileExW(partPath, markerPath, MOVEFILE_REPLACE_EXISTING);
}
