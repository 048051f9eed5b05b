#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A Windows command line split into its arguments by the C run-time's rules, the program's name
// first: that name runs to the closing quote when it starts with one, else to the first space or tab,
// with no escapes. The other arguments are separated by spaces and tabs outside quotes; a quote toggles
// quoting and is dropped, "" inside quotes is one quote; backslashes are literal except before a quote,
// where each pair gives one backslash and an odd one left over makes the quote literal. Code units
// pass through unchanged (UTF-16 on Windows).
std::vector<std::wstring> SplitWindowsCommandLine(std::wstring_view commandLine);

// One argument (not the program's name) written so that SplitWindowsCommandLine gives it back exactly:
// as it is when it needs no quotes, else quoted with its quotes and the backslashes before them escaped.
std::wstring QuoteWindowsArgument(std::wstring_view argument);

}  // namespace ui
