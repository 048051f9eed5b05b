#include "platform/win32/system_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/win32/native_text.h"
#include "platform/win32/system_services.h"

namespace {

std::string Utf8(const std::wstring& text) {
    std::string utf8(text.size() * 3, '\0');
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(static_cast<size_t>(length > 0 ? length : 0));
    return utf8;
}

// The test prefix runs with a Chinese user language: the texts are Chinese, in the words of this system
// (Windows says "系统找不到指定的文件。", Wine "找不到文件。"), one line, as GBK for the message box.
TEST(SystemErrorTextTest, TheSystemsOwnWordsInTheUsersLanguageOnOneLine) {
    platform::win32::DroppedPathMemory wideTexts;
    platform::win32::SystemServices services(wideTexts);
    struct Case {
        DWORD code;
        const wchar_t* words;  // what every wording of the code says
    };
    for (const Case& c : {Case{ERROR_FILE_NOT_FOUND, L"找不到"}, Case{ERROR_ACCESS_DENIED, L"拒绝"},
                          Case{ERROR_NOT_ALL_ASSIGNED, L"分配"}, Case{ERROR_BAD_EXE_FORMAT, L"%1"}}) {
        SCOPED_TRACE(c.code);
        const std::wstring text = platform::win32::GbkToWide(services.SystemErrorText(c.code));
        std::printf("[ figure   ] error %lu: %s\n", static_cast<unsigned long>(c.code), Utf8(text).c_str());
        EXPECT_NE(text.find(c.words), std::wstring::npos);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_of(L"\r\n"), std::wstring::npos);
        EXPECT_NE(text.back(), L' ');
    }
}

TEST(SystemErrorTextTest, EmptyForACodeTheSystemHasNoTextFor) {
    EXPECT_EQ(platform::win32::SystemMessage(0x20001234), L"");  // a customer code: never a system text
}

}  // namespace
