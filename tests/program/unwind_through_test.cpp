// C++ exceptions thrown below a frame of the program's code and caught above it. On x86-64 Windows the
// toolchain unwinds C++ exceptions through the system's function tables, as exception dispatch, debuggers
// and crash dumps do: the frame in between must be stepped over by its table entry, which also restores
// the non-volatile registers it saved. The catching loop keeps its counters in such registers, so a frame
// stepped over without its entry leaves them holding the values of the frame below.
// Prints the rounds, then the values caught; exit status 0 only when every round arrived intact.
#include <cstdio>
#include <cstdlib>

#include "tests/program/unwind_frame.h"

namespace {

int raised = 0;  // in memory, out of the unwinder's reach

int Raise(int value) {
    // Counters overwritten by the frame below can loop for ever.
    if (++raised > 100) {
        std::puts("runaway: more throws than rounds");
        std::fflush(stdout);
        std::_Exit(2);
    }
    throw value;
}

}  // namespace

int main(int argc, char**) {
    const int rounds = 3 + argc;  // not known to the compiler
    std::printf("rounds %d\n", rounds);
    std::fflush(stdout);
    int caught = 0;
    int sum = 0;
    for (int round = 0; round < rounds; ++round) {
        try {
            CallTwice(&Raise, round * 10);
        } catch (int value) {
            ++caught;
            sum += value;
        }
    }
    const int expected = 10 * rounds * (rounds - 1) / 2;
    std::printf("caught %d of %d, sum %d (expected %d)\n", caught, rounds, sum, expected);
    return caught == rounds && sum == expected ? 0 : 1;
}
