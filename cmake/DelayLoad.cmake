# Links the Windows program so that system DLLs it first needs after its window is built are loaded at
# their first call rather than at process start (under Wine comctl32 alone costs about 20 ms of
# start-up). Each delay-load import library is made at configure time from the toolchain's own import
# library with every function that one names, so a function called later is delay-loaded as well.
function(hz_delay_load target)
    if(NOT WIN32)
        return()
    endif()
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/delay-load)
    file(MAKE_DIRECTORY ${dir})
    foreach(dll IN LISTS ARGN)
        find_library(hz_import_${dll} NAMES ${dll} REQUIRED)
        execute_process(COMMAND ${CMAKE_NM} -g --defined-only ${hz_import_${dll}}
                        OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "cannot list the functions of ${hz_import_${dll}}")
        endif()
        # 32-bit x86 symbols carry the C prefix "_" and, for __stdcall functions, "@" and the size of the
        # arguments (_InitCommonControlsEx@4). The .def names them without the prefix, and --kill-at
        # imports them by the undecorated name the DLL exports, as the ordinary import library does.
        # Names that did not match would fall back to that library, loaded at process start.
        string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_@]*" functions "${symbols}")
        set(prefix "")
        set(kill_at "")
        if(CMAKE_SIZEOF_VOID_P EQUAL 4)
            set(prefix "_")
            set(kill_at --kill-at)
        endif()
        list(TRANSFORM functions REPLACE "^[0-9a-fA-F]+ T ${prefix}" "")
        list(JOIN functions "\n" exports)
        file(WRITE ${dir}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
        execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${dir}/${dll}.def ${kill_at}
                                --output-delaylib ${dir}/lib${dll}-delay.a RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "cannot make the delay-load library of ${dll}")
        endif()
        # After the program's own libraries on the link line, before the ordinary import libraries.
        target_link_libraries(${target} PRIVATE ${dir}/lib${dll}-delay.a)
        list(APPEND delay_libraries ${dir}/lib${dll}-delay.a)
    endforeach()
    # The 32-bit linker leaves out a delay-load stub that no symbol reference names, although the
    # function's import pointer, which calls go through (__imp__F@n), starts out pointing at that stub:
    # the first call would jump to address 0. Before each link the functions that the program's objects
    # and the libraries it links call through a pointer are listed in a linker script that names their
    # stubs (only platform/ and app/ call Windows; app/ links platform/ directly).
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(inputs $<TARGET_OBJECTS:${target}>)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        foreach(library IN LISTS libraries)
            if(TARGET ${library})
                list(APPEND inputs $<TARGET_FILE:${library}>)
            endif()
        endforeach()
        add_custom_command(TARGET ${target} PRE_LINK
            COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DDELAY_LIBRARIES=${delay_libraries}" "-DINPUTS=${inputs}"
                    -DOUTPUT=${dir}/stubs.ld -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/DelayLoadStubs.cmake
            VERBATIM)
        target_link_options(${target} PRIVATE ${dir}/stubs.ld)
    endif()
endfunction()
