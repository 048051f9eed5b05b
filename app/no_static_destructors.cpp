// The 64-bit program starts at its own entry (program_entry.cpp) and links none of the run-time's
// start-up, whose atexit() would keep the destructors of static objects for exit() to run. g++ registers
// the destructor of every static object (at file scope or in a function) with atexit(): this one is
// linked only when something calls it, and makes such an object a link error that names the rule,
// rather than an undefined atexit or a linker crash.
extern "C" void StaticObjectsWithDestructorsAreNotSupportedInThisProgram();

extern "C" int atexit(void (*)()) {
    StaticObjectsWithDestructorsAreNotSupportedInThisProgram();
    return 0;
}
