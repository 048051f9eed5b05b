# Code linked into the Windows program is built for size: -Os with function and data sections (the
# linker drops what nothing uses), no exceptions, no run-time type information, and no thread-safe
# statics (the program has one thread). The C++ run-time pieces these leave out are replaced in
# app/cxx_runtime.cpp.
function(hz_program_code target)
    if(WIN32)
        target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections -fno-exceptions
                                                 -fno-rtti -fno-threadsafe-statics)
    endif()
endfunction()
