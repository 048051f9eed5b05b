# Code linked into the Windows program is built for size: -Os with function and data sections (the
# linker drops what nothing uses), no exceptions, no run-time type information, and no thread-safe
# statics (the program has one thread). The C++ run-time pieces these leave out are replaced in
# app/cxx_runtime.cpp.
#
# Unwind tables differ by processor.
# - x86-64: every function gets its function table entry (.pdata, and its unwind codes in .xdata). The
#   x64 calling convention requires one for each function that calls another, allocates stack or saves
#   a non-volatile register: the system finds a caller's frame only through them. It walks them
#   whenever an exception is dispatched through the program's frames (window procedures, COM methods
#   and timer callbacks are all called from system code that guards its callbacks), when a debugger,
#   profiler or error report takes a stack, and when a crash dump is written. Without them a walk
#   that meets one of the program's frames reads a wrong return address and goes astray.
#   tests/program/check_unwind_table.sh checks that every function that needs one has it (the compiler
#   gives leaf functions an entry too).
# - 32-bit x86: none. There, structured exception handlers are chained on the stack by the frames that
#   install one, and nothing looks for a table to step over a frame that installs none; the C++
#   exceptions of this toolchain would use the DWARF tables (.eh_frame), but the program throws none.
#   Windows' own stack walks (debuggers, error reports, crash dumps) do not read .eh_frame on x86: they
#   follow frame pointers and symbol data or scan the stack. Leaving the tables out keeps the program
#   smaller.
function(hz_program_code target)
    if(NOT WIN32)
        return()
    endif()
    target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections -fno-exceptions -fno-rtti
                                             -fno-threadsafe-statics)
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        target_compile_options(${target} PRIVATE -fasynchronous-unwind-tables)
    else()
        target_compile_options(${target} PRIVATE -fno-asynchronous-unwind-tables -fno-unwind-tables)
    endif()
endfunction()
