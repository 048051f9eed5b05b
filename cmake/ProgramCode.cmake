# Code linked into the Windows program is built for size: -Os with function and data sections (the
# linker drops what nothing uses), no exceptions, no run-time type information, and no thread-safe
# statics (the program has one thread). The C++ run-time pieces these leave out are replaced in
# app/cxx_runtime.cpp.
# The 32-bit program also leaves out DWARF unwind tables (.eh_frame, a fifth of its size): 32-bit
# Windows unwinds through the stack's own exception records, so only C++ exceptions, which the program
# does not use, would read them. The 64-bit program keeps its tables (.pdata/.xdata): Windows x64
# walks the stack through them for every exception it dispatches, and crash reports need them.
function(hz_program_code target)
    if(WIN32)
        target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections -fno-exceptions
                                                 -fno-rtti -fno-threadsafe-statics)
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            target_compile_options(${target} PRIVATE -fno-asynchronous-unwind-tables -fno-unwind-tables)
        endif()
    endif()
endfunction()
