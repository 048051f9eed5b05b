# The Linux program's installation and its Debian package (CPack's DEB generator):
#   /usr/bin/hezhou-timer, the desktop entry, the icon in the hicolor theme (PNGs made at build time
#   from resources/hezhou.ico), the AppStream metainfo, the manual page (English, and Chinese in man/zh_CN), and the copyright and changelog
#   in /usr/share/doc/hezhou-timer. `cmake --build --preset linux --target package` (or
#   scripts/package-linux.sh, which also checks the result) writes build/linux/hezhou-timer_<version>_<arch>.deb.
include(GNUInstallDirs)

set(HZ_APP_ID "io.github.hezhou.HezhouTimer" CACHE STRING "The AppStream component id (reverse DNS)")
set(hz_linux ${PROJECT_SOURCE_DIR}/resources/linux)
set(hz_share ${CMAKE_BINARY_DIR}/share)


configure_file(${hz_linux}/metainfo.xml.in ${hz_share}/metainfo/${HZ_APP_ID}.metainfo.xml @ONLY)

# The icon at the hicolor theme's usual sizes: the 16-pixel image of the .ico for 16, its 32-pixel
# image scaled for the rest. No time stamps and no other text chunks, so that the same .ico gives the
# same PNGs.
find_program(HZ_IMAGEMAGICK_CONVERT convert)
if(NOT HZ_IMAGEMAGICK_CONVERT)
    message(FATAL_ERROR "ImageMagick's convert makes the program's icons: scripts/install-deps.sh --linux")
endif()
set(hz_icon_sizes 16 22 24 32 48 64 128 256)
set(hz_icons)
foreach(size ${hz_icon_sizes})
    if(size EQUAL 16)
        set(frame 1)
    else()
        set(frame 0)
    endif()
    set(png ${hz_share}/icons/hicolor/${size}x${size}/apps/hezhou-timer.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${hz_share}/icons/hicolor/${size}x${size}/apps
        COMMAND ${HZ_IMAGEMAGICK_CONVERT} "${PROJECT_SOURCE_DIR}/resources/hezhou.ico[${frame}]"
                -background none -resize ${size}x${size}! -strip -define png:exclude-chunks=date,time
                PNG32:${png}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/hezhou.ico
        VERBATIM)
    list(APPEND hz_icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(hezhou_icons ALL DEPENDS ${hz_icons})

# The manual page hezhou-timer(1) in English and in Chinese, made from the usage the program prints
# (`hezhou-timer --help`: its options and exit codes) and the templates beside it.
find_program(HZ_PYTHON3 python3)
if(NOT HZ_PYTHON3)
    message(FATAL_ERROR "python3 makes the manual pages: scripts/install-deps.sh --linux")
endif()
set(hz_manuals ${hz_share}/manual/en/hezhou-timer.1 ${hz_share}/manual/zh_CN/hezhou-timer.1)
add_custom_command(
    OUTPUT ${hz_manuals}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${hz_share}/manual/en ${hz_share}/manual/zh_CN
    COMMAND ${HZ_PYTHON3} ${hz_linux}/make_manual.py $<TARGET_FILE:hezhou_qt> ${PROJECT_VERSION}
            ${HZ_RELEASE_DATE} ${hz_linux}/usage.en.tsv
            ${hz_linux}/hezhou-timer.1.in ${hz_share}/manual/en/hezhou-timer.1
            ${hz_linux}/hezhou-timer.zh_CN.1.in ${hz_share}/manual/zh_CN/hezhou-timer.1
    DEPENDS hezhou_qt ${hz_linux}/make_manual.py ${hz_linux}/usage.en.tsv ${hz_linux}/hezhou-timer.1.in
            ${hz_linux}/hezhou-timer.zh_CN.1.in
    VERBATIM)

# The changelog and the manual pages as Debian keeps them: compressed at the highest level, without a
# name or time stamp.
set(hz_changelog_gz ${hz_share}/doc/changelog.gz)
set(hz_manual_gz ${hz_share}/man/man1/hezhou-timer.1.gz)
set(hz_manual_zh_gz ${hz_share}/man/zh_CN/man1/hezhou-timer.1.gz)
foreach(pair "${hz_linux}/changelog|${hz_changelog_gz}" "${hz_share}/manual/en/hezhou-timer.1|${hz_manual_gz}"
             "${hz_share}/manual/zh_CN/hezhou-timer.1|${hz_manual_zh_gz}")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 compressed)
    get_filename_component(folder ${compressed} DIRECTORY)
    add_custom_command(
        OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND sh -c "gzip -9 -n -c \"$0\" >\"$1\"" ${source} ${compressed}
        DEPENDS ${source}
        VERBATIM)
endforeach()
add_custom_target(hezhou_docs ALL DEPENDS ${hz_changelog_gz} ${hz_manual_gz} ${hz_manual_zh_gz})

install(TARGETS hezhou_qt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${hz_linux}/hezhou-timer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${hz_share}/metainfo/${HZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${hz_linux}/copyright ${hz_changelog_gz} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hezhou-timer)
install(FILES ${hz_manual_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${hz_manual_zh_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hezhou-timer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Hezhou)
set(CPACK_PACKAGE_CONTACT "${HZ_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${HZ_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries dpkg-shlibdeps finds: the face the program draws its texts in, and Qt's X11
# display plugin, which Qt loads at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, qt6-qpa-plugins")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timer that shuts down, restarts or logs off at a set time")
set(CPACK_PACKAGE_DESCRIPTION
    "Hezhou Timer (禾舟定时关机) carries out one scheduled task on the local computer:
a shut-down, restart or log-off through systemd-logind, running a chosen
program, or only showing a message. Pick a moment or type a countdown, choose
the task and start it; in the last seconds a small window stays on top, beeps
and offers to cancel. While a schedule is pending the computer does not sleep
on idle.")
include(CPack)
