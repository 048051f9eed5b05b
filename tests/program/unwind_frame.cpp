// Built with the program's own compiler flags (tests/program/CMakeLists.txt), once with the unwind tables
// the program has and once without, so that the frame it leaves on the stack is the kind the program's
// functions leave.
#include "tests/program/unwind_frame.h"

int CallTwice(int (*callback)(int), int value) {
    volatile int scratch[16] = {};
    scratch[value & 15] = value;
    const int first = callback(value);
    const int second = callback(first + scratch[value & 15]);
    return first + second;
}
