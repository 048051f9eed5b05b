#include "ui/windows_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

using Args = std::vector<std::wstring>;

TEST(WindowsCommandLine, SplitsByTheRunTimesRules) {
    const struct {
        const char* name;
        std::wstring line;
        Args args;
    } cases[] = {
        {"nothing but the name", L"prog.exe", {L"prog.exe"}},
        {"a quoted name keeps its spaces and backslashes",
         L"\"C:\\Program Files\\a\\\" x",
         {L"C:\\Program Files\\a\\", L"x"}},
        {"blanks separate", L"p a\tb   c  ", {L"p", L"a", L"b", L"c"}},
        {"quotes group", L"p \"a b c\" d e", {L"p", L"a b c", L"d", L"e"}},
        {"an escaped quote and a lone backslash", L"p \"ab\\\"c\" \"\\\\\" d", {L"p", L"ab\"c", L"\\", L"d"}},
        {"backslashes not before a quote are literal",
         L"p a\\\\\\b d\"e f\"g h",
         {L"p", L"a\\\\\\b", L"de fg", L"h"}},
        {"an odd run before a quote", L"p a\\\\\\\"b c d", {L"p", L"a\\\"b", L"c", L"d"}},
        {"an even run before a quote", L"p a\\\\\\\\\"b c\" d e", {L"p", L"a\\\\b c", L"d", L"e"}},
        {"two quotes inside quotes are one", L"p \"a\"\"b\" c", {L"p", L"a\"b", L"c"}},
        {"an empty argument", L"p \"\" x", {L"p", L"", L"x"}},
        {"an unclosed quote runs to the end", L"p \"a b", {L"p", L"a b"}},
        {"a path with spaces and characters outside GBK",
         L"p /run \"D:\\备份 😀\\backup.exe\"",
         {L"p", L"/run", L"D:\\备份 😀\\backup.exe"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitWindowsCommandLine(c.line), c.args);
    }
}

TEST(WindowsCommandLine, QuotedArgumentsSplitBackExactly) {
    const Args args = {L"",       L"plain", L"two words", L"a\"b", L"ends\\", L"ends with space\\ ",
                       L"\\\\\"", L"\t"};
    std::wstring line = L"\"C:\\p.exe\"";
    for (const std::wstring& arg : args) line += L" " + QuoteWindowsArgument(arg);
    Args expected = {L"C:\\p.exe"};
    expected.insert(expected.end(), args.begin(), args.end());
    EXPECT_EQ(SplitWindowsCommandLine(line), expected);
    EXPECT_EQ(QuoteWindowsArgument(L"plain"), L"plain");
    EXPECT_EQ(QuoteWindowsArgument(L"C:\\a b\\"), L"\"C:\\a b\\\\\"");
}

}  // namespace
}  // namespace ui
