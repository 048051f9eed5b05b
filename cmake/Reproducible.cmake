# The same sources give the same executable, byte for byte, wherever they and the build folder lie:
# no link time stamp in the PE header (the header checksum then agrees too), and no source or build
# path in what the compiler writes (__FILE__, debug paths).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
endif()
