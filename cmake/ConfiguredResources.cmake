# Resource files configured into the build folder (resources/): the application manifest from
# resources/app.manifest.in, whose processorArchitecture names the processor the program is built for,
# as Windows requires of a program's own manifest, and version.h from resources/version.h.in. Both take
# the project's version.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(HZ_MANIFEST_ARCHITECTURE amd64)
    set(hz_pointer_size 8)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86|X86)$")
    set(HZ_MANIFEST_ARCHITECTURE x86)
    set(hz_pointer_size 4)
else()
    message(FATAL_ERROR "no manifest architecture for the processor '${CMAKE_SYSTEM_PROCESSOR}'")
endif()
# A toolchain file that names one processor for a compiler that builds for the other would give a
# program whose manifest Windows refuses.
if(NOT CMAKE_SIZEOF_VOID_P EQUAL hz_pointer_size)
    message(FATAL_ERROR "CMAKE_SYSTEM_PROCESSOR is ${CMAKE_SYSTEM_PROCESSOR}, "
                        "but the compiler's pointers are ${CMAKE_SIZEOF_VOID_P} bytes")
endif()
# The manifests go into the program without their comments and the whitespace between their tags (the
# program's size is budgeted); the files in resources/ keep them for the reader.
function(hz_minified_manifest input output)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
    file(READ ${input} manifest)
    string(REGEX REPLACE "<!--[^>]*-->" "" manifest "${manifest}")
    string(REGEX REPLACE "[ \t\r\n]+" " " manifest "${manifest}")
    string(REPLACE "> <" "><" manifest "${manifest}")
    string(STRIP "${manifest}" manifest)
    file(CONFIGURE OUTPUT ${output} CONTENT "${manifest}\n" @ONLY)
endfunction()
configure_file(${PROJECT_SOURCE_DIR}/resources/app.manifest.in ${PROJECT_BINARY_DIR}/resources/app.manifest.full
               @ONLY)
hz_minified_manifest(${PROJECT_BINARY_DIR}/resources/app.manifest.full ${PROJECT_BINARY_DIR}/resources/app.manifest)
hz_minified_manifest(${PROJECT_SOURCE_DIR}/resources/themed-controls.manifest
                     ${PROJECT_BINARY_DIR}/resources/themed-controls.min.manifest)
configure_file(${PROJECT_SOURCE_DIR}/resources/version.h.in ${PROJECT_BINARY_DIR}/resources/version.h @ONLY)

# Every resource script that includes them (resources/hezhou.rc, in the program and in the test
# programs built from its sources) finds them in the build folder.
include_directories($<$<COMPILE_LANGUAGE:RC>:${PROJECT_BINARY_DIR}/resources>)
