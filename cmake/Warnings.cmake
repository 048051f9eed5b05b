# Warning flags and text encoding shared by every target of the project.
add_compile_options(-Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wformat=2 -Wundef)
option(HZ_WERROR "Treat warnings as errors (the presets the test command uses turn it on)" OFF)
if(HZ_WERROR)
    add_compile_options(-Werror)
endif()

# u8"..." literals stay plain char arrays (the C++17 meaning): control names and test messages are
# UTF-8 byte strings, not char8_t.
add_compile_options(-fno-char8_t)

# Sources are UTF-8; string literals become GBK bytes (code page 936), the program's text encoding.
# clang cannot convert literals, so code compiled by clang (the fuzz build) uses hex escapes only.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-finput-charset=UTF-8 -fexec-charset=GBK)
endif()

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX STRICT _WIN32_WINNT=0x0601)
    # Static runtime: the program needs no DLL beyond those Windows ships.
    add_link_options(-static -static-libgcc -static-libstdc++)
endif()

# Code that includes Qt keeps its literals in UTF-8: the C++20 <chrono> that Qt's headers pull in holds
# a literal GBK cannot encode. Such code names no GBK text by a literal; texts from the tables are
# converted at the Qt boundary (platform/qt/native_text.h).
function(hz_qt_code target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -fexec-charset=UTF-8)
    endif()
endfunction()
