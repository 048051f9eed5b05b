// The Windows command line split by the C run-time's rules: portable code, so that its tests and its
// fuzz target run anywhere.
#include "ui/windows_command_line.h"

namespace ui {
namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

// The program's name: quoted to the next quote, or up to the first blank; no escapes.
size_t ReadProgramName(std::wstring_view line, std::wstring& name) {
    const bool quoted = !line.empty() && line[0] == L'"';
    size_t pos = quoted ? 1 : 0;
    while (pos < line.size() && (quoted ? line[pos] != L'"' : !IsBlank(line[pos]))) name += line[pos++];
    return quoted && pos < line.size() ? pos + 1 : pos;
}

// One argument from `pos` (on its first character) to the blank that ends it; returns where it ends.
size_t ReadArgument(std::wstring_view line, size_t pos, std::wstring& argument) {
    bool quoted = false;
    while (pos < line.size() && (quoted || !IsBlank(line[pos]))) {
        const wchar_t c = line[pos];
        if (c == L'\\') {
            size_t count = 0;
            while (pos < line.size() && line[pos] == L'\\') ++pos, ++count;
            const bool beforeQuote = pos < line.size() && line[pos] == L'"';
            for (size_t kept = beforeQuote ? count / 2 : count; kept > 0; --kept) argument += L'\\';
            if (beforeQuote && count % 2 == 1) argument += line[pos++];  // an escaped quote
            continue;
        }
        if (c != L'"') {
            argument += c;
            ++pos;
            continue;
        }
        if (quoted && pos + 1 < line.size() && line[pos + 1] == L'"') {
            argument += L'"';
            pos += 2;
            continue;
        }
        quoted = !quoted;
        ++pos;
    }
    return pos;
}

}  // namespace

std::vector<std::wstring> SplitWindowsCommandLine(std::wstring_view line) {
    std::vector<std::wstring> arguments(1);
    size_t pos = ReadProgramName(line, arguments.front());
    for (;;) {
        while (pos < line.size() && IsBlank(line[pos])) ++pos;
        if (pos >= line.size()) return arguments;
        arguments.emplace_back();
        pos = ReadArgument(line, pos, arguments.back());
    }
}

std::wstring QuoteWindowsArgument(std::wstring_view argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring_view::npos) {
        return std::wstring(argument);
    }
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            quoted += c;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped by one more.
        if (c == L'"') quoted.append(backslashes + 1, L'\\');
        backslashes = 0;
        quoted += c;
    }
    // Backslashes before the closing quote are doubled too.
    quoted.append(backslashes, L'\\');
    quoted += L'"';
    return quoted;
}

}  // namespace ui
