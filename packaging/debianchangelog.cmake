# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the Debian changelog of the package from CHANGELOG.md and
# compresses it as Debian wants (gzip -9n: no name, no time stamp).
#
#   cmake -DCHANGELOG=CHANGELOG.md -DOUTPUT=changelog.gz -DPACKAGE=sorvex
#         -DVERSION=0.2.0 -DMAINTAINER="Name <address>" -P debianchangelog.cmake
#
# CHANGELOG.md is in the Keep a Changelog form: "## [X.Y.Z] - YYYY-MM-DD"
# per release, "### Added" and the like per kind of change, "- " items whose
# further lines are indented. The Unreleased section is left out, and the
# newest release must be VERSION: a package never ships under a version its
# changelog does not describe.

foreach(variable CHANGELOG OUTPUT PACKAGE VERSION MAINTAINER)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "debianchangelog.cmake: -D${variable}=... is missing")
    endif()
endforeach()

# "Sat, 12 Dec 2026 00:00:00 +0000" for "2026-12-12": Debian wants the day
# of the week, which string(TIMESTAMP) gives only for the present time.
function(debian_date iso_date output)
    if(NOT iso_date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "${CHANGELOG}: '${iso_date}' is not a date of the form YYYY-MM-DD")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    # Days since 1970-01-01 in the proleptic Gregorian calendar, counted in
    # years that begin in March so that the leap day comes last.
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR shifted_month "${month} + 9")
    else()
        math(EXPR shifted_month "${month} - 3")
    endif()
    math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400
                    + (153 * ${shifted_month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR weekday "(${days} + 4) % 7") # 1970-01-01 was a Thursday
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${CMAKE_MATCH_2} - 1")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET months ${month_index} month_name)
    set(${output} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# CMake lists split at ";" and take "[" "]" as nesting: text that goes
# through a list hides them first.
string(ASCII 1 hidden_semicolon)
string(ASCII 2 hidden_open)
string(ASCII 3 hidden_close)

# Appends TEXT to the variable `entry`, broken into lines of at most 78
# columns, the first starting with FIRST, the others with REST.
function(append_wrapped text first rest)
    string(REPLACE ";" "${hidden_semicolon}" text "${text}")
    string(REPLACE "[" "${hidden_open}" text "${text}")
    string(REPLACE "]" "${hidden_close}" text "${text}")
    string(REGEX REPLACE "[ \t]+" ";" words "${text}")
    set(line "${first}")
    set(line_has_word FALSE)
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line_has_word AND length GREATER 78)
            string(APPEND entry "${line}\n")
            set(line "${rest}${word}")
        elseif(line_has_word)
            string(APPEND line " ${word}")
        else()
            string(APPEND line "${word}")
            set(line_has_word TRUE)
        endif()
    endforeach()
    string(APPEND entry "${line}\n")
    string(REPLACE "${hidden_semicolon}" ";" entry "${entry}")
    string(REPLACE "${hidden_open}" "[" entry "${entry}")
    string(REPLACE "${hidden_close}" "]" entry "${entry}")
    set(entry "${entry}" PARENT_SCOPE)
endfunction()

# Markdown that means nothing in a plain-text changelog.
function(plain_text text output)
    string(REPLACE "`" "" text "${text}")
    string(REPLACE "**" "" text "${text}")
    string(STRIP "${text}" text)
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${CHANGELOG}" text)
set(changelog "")
set(entry "")
set(in_release FALSE)
set(item "")
set(newest "")

macro(finish_item)
    if(NOT item STREQUAL "")
        plain_text("${item}" item)
        append_wrapped("${item}" "    - " "      ")
        set(item "")
    endif()
endmacro()

macro(finish_release)
    finish_item()
    if(in_release)
        string(APPEND changelog "${entry}\n -- ${MAINTAINER}  ${release_date}\n\n")
    endif()
    set(entry "")
    set(in_release FALSE)
endmacro()

while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
        set(line "${text}")
        set(text "")
    else()
        string(SUBSTRING "${text}" 0 ${end} line)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${text}" ${end} -1 text)
    endif()
    if(line MATCHES "^## \\[([^]]+)\\]( - ([0-9-]+))?")
        finish_release()
        if(NOT CMAKE_MATCH_1 STREQUAL "Unreleased")
            if(NOT CMAKE_MATCH_3)
                message(FATAL_ERROR "${CHANGELOG}: release ${CMAKE_MATCH_1} has no date")
            endif()
            if(newest STREQUAL "")
                set(newest "${CMAKE_MATCH_1}")
            endif()
            debian_date("${CMAKE_MATCH_3}" release_date)
            set(entry "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            set(in_release TRUE)
        endif()
    elseif(NOT in_release)
        continue()
    elseif(line MATCHES "^### (.+)$")
        finish_item()
        string(APPEND entry "  * ${CMAKE_MATCH_1}:\n")
    elseif(line MATCHES "^- (.*)$")
        finish_item()
        set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^[ \t]+(.*)$" AND NOT item STREQUAL "")
        string(APPEND item " ${CMAKE_MATCH_1}")
    else()
        finish_item()
    endif()
endwhile()
finish_release()

if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG}: the newest release is '${newest}', but the program is ${VERSION}: "
                        "add a section for ${VERSION}")
endif()

string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}")
string(REGEX REPLACE "\\.gz$" "" plain_output "${OUTPUT}")
file(WRITE "${plain_output}" "${changelog}")
execute_process(COMMAND gzip -9nf "${plain_output}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip -9nf ${plain_output} failed")
endif()
