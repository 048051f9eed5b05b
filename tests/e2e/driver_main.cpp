// e2e_driver SCENARIO PROGRAM.exe [--work DIR] [--helper EXE] [--handshake DIR] [--dpi N]
// Runs one scenario against a fresh run of the program; exit code 0 when every check passed.
#include <cstdio>
#include <cwchar>

#include "tests/e2e/e2e.h"

namespace {

// A scenario's command-line name and the function that runs it.
struct Entry {
    const wchar_t* name;
    e2e::Scenario run;
};

// Searched by exact, case-sensitive match against the first argument.
constexpr Entry kScenarios[] = {
    {L"layout", e2e::Layout},
    {L"tab", e2e::TabOrder},
    {L"esc", e2e::EscCloses},
    {L"close_button", e2e::CloseButton},
    {L"close_with_warning", e2e::CloseWithWarning},
    {L"current_directory", e2e::CurrentDirectory},
    {L"startup", e2e::Startup},
    {L"countdown_message", e2e::CountdownMessage},
    {L"absolute_mode", e2e::AbsoluteMode},
    {L"stop_after_start", e2e::StopAfterStart},
    {L"cancel_in_warning", e2e::CancelInWarning},
    {L"threshold", e2e::Threshold},
    {L"run_file", e2e::RunFile},
    {L"run_file_gone", e2e::RunFileGone},
    {L"esc_in_warning", e2e::EscInWarning},
    {L"forced_logoff", e2e::ForcedLogoff},
    {L"choices", e2e::Choices},
    {L"accessible_names", e2e::AccessibleNames},
    {L"live_region", e2e::LiveRegion},
    {L"command_line_countdown", e2e::CommandLineCountdown},
    {L"command_line_schedule_cancel", e2e::CommandLineScheduleAndCancel},
    {L"command_line_cancel_answers", e2e::CommandLineCancelAnswers},
    {L"command_line_minimized", e2e::CommandLineMinimized},
    {L"command_line_run_path", e2e::CommandLineRunPath},
    {L"command_line_refused", e2e::CommandLineRefused},
    {L"clock_change", e2e::ClockChange},
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Without both a scenario and a program there is nothing to run. Exit code 2 marks a usage
    // error, apart from the codes the scenarios return.
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: e2e_driver SCENARIO PROGRAM.exe [--work DIR] [--helper EXE] [--handshake DIR] "
                     "[--dpi N]\n");
        return 2;
    }
    e2e::Arguments args;
    args.exe = e2e::ToWindowsPath(argv[2]);
    // Options are read as name-value pairs. An unknown name is skipped along with its value, a
    // name left without a value at the end is ignored, and a repeated name keeps its last value.
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::wstring value = e2e::ToWindowsPath(argv[i + 1]);
        if (std::wcscmp(argv[i], L"--work") == 0) args.workFolder = value;
        if (std::wcscmp(argv[i], L"--helper") == 0) args.helper = value;
        if (std::wcscmp(argv[i], L"--handshake") == 0) args.handshake = value;
        // Parsed from the raw argument rather than the converted path; text that is not a number
        // gives 0, which means any scale.
        if (std::wcscmp(argv[i], L"--dpi") == 0)
            args.dpi = static_cast<int>(std::wcstol(argv[i + 1], nullptr, 10));
    }
    // With no --work given, the scenario writes in the program's own folder.
    if (args.workFolder.empty()) args.workFolder = e2e::FolderOf(args.exe);
    for (const Entry& entry : kScenarios) {
        if (std::wcscmp(entry.name, argv[1]) != 0) continue;
        const int code = entry.run(args);
        // The failure count goes to stdout, while the exit code is whatever the scenario returned.
        std::printf("%s: %d check(s) failed\n", e2e::Utf8(argv[1]).c_str(), e2e::FailureCount());
        return code;
    }
    // An unknown scenario name exits with the same code as a usage error.
    std::fprintf(stderr, "unknown scenario %s\n", e2e::Utf8(argv[1]).c_str());
    return 2;
}
