# Code linked into the Windows program is built for size: -Os with function and data sections (the
# linker drops what nothing uses), no exceptions, no run-time type information, and no thread-safe
# statics (the program has one thread). The C++ run-time pieces these leave out are replaced in
# app/cxx_runtime.cpp.
# Nor unwind tables for the program's own functions (a tenth of the 64-bit program, a fifth of the
# 32-bit one): nothing the program does unwinds through them. It throws and catches no exception and
# makes no long jump; an exception raised inside a system DLL is handled there; and a fault that would
# reach the program's frames ends the process either way. The C and C++ run-times keep their tables.
function(hz_program_code target)
    if(WIN32)
        target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections -fno-exceptions
                                                 -fno-rtti -fno-threadsafe-statics
                                                 -fno-asynchronous-unwind-tables -fno-unwind-tables)
    endif()
endfunction()
