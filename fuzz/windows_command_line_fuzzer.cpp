// Any command line through the Windows splitting. The input's first byte chooses the check: 0 reads
// the rest as a command line of 16-bit code units, split and written back with quotes, which must split
// into the same arguments; 1 reads the rest as arguments separated by zero units, which quoted and
// joined must split back into exactly themselves.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ui/windows_command_line.h"

namespace {

std::wstring Units(const uint8_t* data, size_t size) {
    std::wstring units;
    for (size_t i = 0; i + 1 < size; i += 2) units += static_cast<wchar_t>(data[i] | data[i + 1] << 8);
    return units;
}

// The arguments written back: the name quoted (it holds no quote), the others as QuoteWindowsArgument
// writes them.
std::wstring Join(const std::vector<std::wstring>& args) {
    std::wstring line = L"\"" + args.front() + L"\"";
    for (size_t i = 1; i < args.size(); ++i) line += L" " + ui::QuoteWindowsArgument(args[i]);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::wstring units = Units(data + 1, size - 1);
    if ((data[0] & 1) == 0) {
        const std::vector<std::wstring> args = ui::SplitWindowsCommandLine(units);
        FUZZ_CHECK(!args.empty());
        size_t total = 0;
        for (const std::wstring& arg : args) total += arg.size();
        FUZZ_CHECK(total <= units.size());
        // A name with a quote in it cannot be written back quoted.
        if (args.front().find(L'"') == std::wstring::npos)
            FUZZ_CHECK(ui::SplitWindowsCommandLine(Join(args)) == args);
        return 0;
    }
    std::vector<std::wstring> args = {L"C:\\p.exe", L""};
    for (const wchar_t unit : units) {
        if (unit == L'\0') {
            args.emplace_back();
        } else {
            args.back() += unit;
        }
    }
    FUZZ_CHECK(ui::SplitWindowsCommandLine(Join(args)) == args);
    return 0;
}
