# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One static library per folder, each exporting only the headers it names.
#
#   sorvex_add_library(<target>
#       HEADERS <header>...     what other targets may include, as
#                               "<folder>/<header>" (e.g. "machine/strips.h")
#       SOURCES <file>...       everything else, private headers included
#       LINK <target>...        public dependencies
#       PRIVATE_LINK <target>...)
#
# Other targets see the headers through a folder of links in the build tree
# that holds those headers and nothing else, so including another library's
# private header fails to compile instead of quietly working. Every target
# of the project takes its warnings from sorvex_warnings.
function(sorvex_add_library target)
    cmake_parse_arguments(LIB "" "" "HEADERS;SOURCES;LINK;PRIVATE_LINK" ${ARGN})
    add_library(${target} STATIC ${LIB_HEADERS} ${LIB_SOURCES})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    set(exported "${PROJECT_BINARY_DIR}/exported/${target}")
    file(REMOVE_RECURSE "${exported}")
    file(MAKE_DIRECTORY "${exported}/${folder}")
    foreach(header IN LISTS LIB_HEADERS)
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${header}" "${exported}/${folder}/${header}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC "${exported}")
    target_link_libraries(${target} PUBLIC ${LIB_LINK} PRIVATE sorvex_warnings ${LIB_PRIVATE_LINK})
endfunction()
