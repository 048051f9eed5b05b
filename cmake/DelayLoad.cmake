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
        string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_]*" functions "${symbols}")
        list(TRANSFORM functions REPLACE "^[0-9a-fA-F]+ T " "")
        list(JOIN functions "\n" exports)
        file(WRITE ${dir}/${dll}.def "LIBRARY ${dll}.dll\nEXPORTS\n${exports}\n")
        execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${dir}/${dll}.def
                                --output-delaylib ${dir}/lib${dll}-delay.a RESULT_VARIABLE failed)
        if(failed)
            message(FATAL_ERROR "cannot make the delay-load library of ${dll}")
        endif()
        # After the program's own libraries on the link line, before the ordinary import libraries.
        target_link_libraries(${target} PRIVATE ${dir}/lib${dll}-delay.a)
    endforeach()
endfunction()
