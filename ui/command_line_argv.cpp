// The parser over a C-style argument vector, for an entry that has one (the Windows program splits
// its UTF-16 command line itself, ui/windows_command_line.h): a file of its own, so that a program
// that does not call it does not carry it.
#include <vector>

#include "ui/command_line.h"

namespace ui {

CommandLine ParseCommandLine(int argc, const char* const* argv, const CommandLineRules& rules) {
    std::vector<CommandArgument> args;
    for (int i = 1; i < argc; ++i) args.push_back({argv[i], true});
    return ParseCommandLine(args, rules);
}

}  // namespace ui
