# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the program's translatable texts are: every folder of the program
# (the folders of tools, tests and benchmarks print English or nothing).
# The machine's own windows and texts never go through tr(), so scanning
# their folders too costs nothing and misses nothing.
set(sorvex_translated_sources)
foreach(folder app coordinator help judge machine platform practice quiz record reels review study)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    list(APPEND sorvex_translated_sources ${folder_sources})
endforeach()
list(SORT sorvex_translated_sources)

# No source locations: they would change the .ts with every edit of the
# code. Texts gone from the code leave the .ts.
set(sorvex_lupdate_options -locations none -no-obsolete -source-language ja -target-language en)

# For tests/translations, which runs lupdate over the same files.
list(JOIN sorvex_translated_sources "\n" sources_lines)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/translations/sources.lst" CONTENT "${sources_lines}\n" @ONLY)
