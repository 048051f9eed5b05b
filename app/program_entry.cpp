// The 64-bit program's entry point, in place of the C run-time's start-up code.
//
// The run-time's start-up (crt2u.o and the pieces it pulls in: the pseudo-relocation fixer, the
// section walker, the thread-local-storage callbacks, the math error hooks and the unhandled-exception
// translator, and its atexit()) is about 8 KB of the program and does nothing it needs: the program
// splits its own command line, imports no data that would need run-time relocation (the link refuses
// any), uses no thread-local storage and sets no signal handlers. What remains to do is to run the
// static constructors, call the entry of the program, and leave through exit(), which flushes the C
// library's streams. Static objects with destructors are not supported: nothing would run their
// destructors, and such an object fails the link by name (no_static_destructors.cpp).
#include <windows.h>

#include <cstdlib>

// The linker's list of static constructors: -1, the constructors, a null.
extern "C" void (*__CTOR_LIST__[])();

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR commandLine, int show);

namespace {

// Last to first, as the run-time's start-up runs them.
void RunStaticConstructors() {
    size_t count = 0;
    while (__CTOR_LIST__[count + 1] != nullptr) ++count;
    for (size_t i = count; i > 0; --i) __CTOR_LIST__[i]();
}

}  // namespace

extern "C" [[noreturn]] void ProgramEntry() {
    RunStaticConstructors();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
    std::exit(wWinMain(GetModuleHandleW(nullptr), nullptr, GetCommandLineW(), show));
}
