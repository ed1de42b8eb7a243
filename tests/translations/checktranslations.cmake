# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when the .ts lacks a text of the code, keeps one the code no longer
# has, or leaves one untranslated. lupdate merges the code's texts into a
# copy with the options the update target uses: a current file comes out
# unchanged.
set(copy "${WORK_DIR}/sorvex_en.ts")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} "@${SOURCES_LIST}" -ts "${copy}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()
file(READ "${TS_FILE}" checked_in)
file(READ "${copy}" updated)
if(NOT checked_in STREQUAL updated)
    message(FATAL_ERROR "translations/sorvex_en.ts is not current with the code:\n${output}\n"
        "Run: cmake --build build --target update_translations, then translate what is new.")
endif()
string(FIND "${checked_in}" "type=\"unfinished\"" unfinished)
if(NOT unfinished EQUAL -1)
    message(FATAL_ERROR "translations/sorvex_en.ts has texts without a translation (type=\"unfinished\")")
endif()
