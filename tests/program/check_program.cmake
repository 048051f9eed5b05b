# cmake -DPROGRAM=<exe> -DCHECK=size -DMAX_BYTES=<n> -P check_program.cmake
#     fails when the file is larger than MAX_BYTES
# cmake -DPROGRAM=<exe> -DCHECK=manifest_architecture -P check_program.cmake
#     fails unless the processorArchitecture of the program's own manifest (assembly Hezhou.Timer) is the
#     one Windows expects for the machine in the PE header: Windows refuses to start a program whose
#     manifest names another (Wine does not check, so running the program cannot show it).
if(NOT EXISTS "${PROGRAM}")
    message(FATAL_ERROR "no program at ${PROGRAM}")
endif()

if(CHECK STREQUAL "size")
    file(SIZE "${PROGRAM}" bytes)
    if(bytes GREATER MAX_BYTES)
        message(FATAL_ERROR "${PROGRAM} is ${bytes} bytes, more than ${MAX_BYTES}")
    endif()
    message(STATUS "${PROGRAM}: ${bytes} bytes (at most ${MAX_BYTES})")
    return()
endif()

if(NOT CHECK STREQUAL "manifest_architecture")
    message(FATAL_ERROR "unknown CHECK '${CHECK}'")
endif()

# A little-endian unsigned integer of `length` bytes at `offset`.
function(read_le out offset length)
    file(READ "${PROGRAM}" hex OFFSET ${offset} LIMIT ${length} HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR wanted "${length} * 2")
    if(NOT digits EQUAL wanted)
        message(FATAL_ERROR "${PROGRAM} ends before byte ${offset} + ${length}")
    endif()
    string(REGEX MATCHALL ".." bytes "${hex}")
    list(REVERSE bytes)
    list(JOIN bytes "" value)
    math(EXPR value "0x${value}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# The DOS header's e_lfanew (offset 0x3C) points at "PE\0\0", followed by the COFF header's Machine.
read_le(header 60 4)
read_le(signature ${header} 4)
if(NOT signature EQUAL 0x4550)
    message(FATAL_ERROR "${PROGRAM} has no PE header")
endif()
math(EXPR machine_offset "${header} + 4")
read_le(machine ${machine_offset} 2)
if(machine EQUAL 0x14C)
    set(expected x86)
elseif(machine EQUAL 0x8664)
    set(expected amd64)
else()
    message(FATAL_ERROR "${PROGRAM}: unexpected PE machine ${machine}")
endif()

file(STRINGS "${PROGRAM}" identities REGEX "<assemblyIdentity[^>]*name=\"Hezhou\\.Timer\"")
list(LENGTH identities count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "${PROGRAM}: ${count} manifest identities of Hezhou.Timer (expected one): ${identities}")
endif()
if(NOT identities MATCHES "processorArchitecture=\"([^\"]*)\"")
    message(FATAL_ERROR "${PROGRAM}: the manifest names no processorArchitecture: ${identities}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL expected)
    message(FATAL_ERROR "${PROGRAM}: the manifest names processorArchitecture \"${CMAKE_MATCH_1}\", "
                        "the PE header machine ${machine} needs \"${expected}\"")
endif()
message(STATUS "${PROGRAM}: manifest processorArchitecture \"${expected}\" matches the PE machine ${machine}")
