# The release the Linux edition's files are dated at: the newest entry of resources/linux/changelog
# names the version, the maintainer and the date. Sets HZ_MAINTAINER, HZ_RELEASE_DATE (YYYY-MM-DD) and
# HZ_SOURCE_DATE_EPOCH (its seconds since 1970, as dpkg-parsechangelog gives them for
# SOURCE_DATE_EPOCH), so that the program's embedded files and the package carry that date, never the
# date of a checkout or a build.

# The newest entry must be the project's version, so that no package goes out with last release's notes.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/linux/changelog hz_changelog_head LIMIT_COUNT 1)
if(NOT hz_changelog_head MATCHES "^hezhou-timer \\(([^)]+)\\) ")
    message(FATAL_ERROR "resources/linux/changelog: the first line is not a changelog entry's head")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "resources/linux/changelog: its newest entry is ${CMAKE_MATCH_1}, the project is "
                        "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION}")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/linux/changelog hz_changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT hz_changelog_trailer MATCHES "^ -- (.+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "resources/linux/changelog: the newest entry has no maintainer line")
endif()
set(HZ_MAINTAINER "${CMAKE_MATCH_1}")
set(hz_day "${CMAKE_MATCH_2}")
set(hz_year "${CMAKE_MATCH_4}")
set(hz_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND hz_months "${CMAKE_MATCH_3}" hz_month)
math(EXPR hz_month "${hz_month} + 1")
foreach(part hz_month hz_day)
    if(${part} LESS 10)
        set(${part} "0${${part}}")
    endif()
endforeach()
set(HZ_RELEASE_DATE "${hz_year}-${hz_month}-${hz_day}")

string(REGEX MATCH ">  (.+)$" hz_changelog_date "${hz_changelog_trailer}")
execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s OUTPUT_VARIABLE HZ_SOURCE_DATE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE hz_date_result)
if(NOT hz_date_result EQUAL 0 OR NOT HZ_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "resources/linux/changelog: the newest entry's date cannot be read")
endif()
