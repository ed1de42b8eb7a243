#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every file of the tree that has no copyright and licence yet an SPDX
# header, so that `reuse lint` passes: GPL-3.0-or-later for the program, its
# build files, tests and manual pages, CC0-1.0 for the desktop entry and the
# AppStream metainfo. Files that .reuse/dep5 covers (the pictures, the
# manual sorvex.txt, translations, test data) are left exactly as they are,
# and so is every file that already has its header: running it again
# changes nothing.
#
#   tools/annotate-licence.sh         annotate, then run reuse lint
#   tools/annotate-licence.sh --list  only list the files that would change
#
# Needs the Debian package reuse (1.1.2 in Debian 12).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

holder="Sorvex developers"
year=2026

# Files with no licence or no copyright, as reuse itself sees the tree: what
# .gitignore or .reuse/dep5 covers never shows up here.
unlicensed() {
    reuse spdx | awk '
        function report() { if (name != "" && (!licensed || !copyrighted)) print name }
        /^FileName: / { report(); name = substr($0, 13); sub(/^\.\//, "", name); licensed = 0; copyrighted = 0 }
        /^LicenseInfoInFile: / && $2 != "NONE" { licensed = 1 }
        /^FileCopyrightText: / && $2 != "NONE" { copyrighted = 1 }
        END { report() }'
}

licence_of() {
    case "$1" in
    *.desktop | *.metainfo.xml | *.appdata.xml) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
    esac
}

# Runs one reuse annotate per licence over the given files, with the extra
# options given before `--`.
annotate_by_licence() {
    local options=() gpl=() cc0=()
    while [ "$1" != -- ]; do
        options+=("$1")
        shift
    done
    shift
    local file
    for file in "$@"; do
        if [ "$(licence_of "$file")" = CC0-1.0 ]; then cc0+=("$file"); else gpl+=("$file"); fi
    done
    local common=(--copyright "$holder" --year "$year" --template sorvex "${options[@]}")
    [ ${#gpl[@]} -eq 0 ] || reuse annotate "${common[@]}" --license GPL-3.0-or-later -- "${gpl[@]}" >/dev/null
    [ ${#cc0[@]} -eq 0 ] || reuse annotate "${common[@]}" --license CC0-1.0 -- "${cc0[@]}" >/dev/null
}

# reuse leaves an empty line between a script's #! line and the header.
close_up_after_shebang() {
    local file
    for file in "$@"; do
        [ -f "$file" ] || continue
        if [[ $(head -c 2 "$file") == '#!' && -z $(sed -n 2p "$file") ]] &&
            sed -n 3p "$file" | grep -q '^# SPDX-FileCopyrightText:'; then
            sed -i 2d "$file"
        fi
    done
}

mapfile -t files < <(unlicensed)
if [ "${1:-}" = --list ]; then
    printf '%s\n' "${files[@]+"${files[@]}"}"
    exit 0
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "Every file already has its copyright and licence."
    exit 0
fi

annotated=("${files[@]}")

# First every file whose comment style reuse knows by its name.
annotate_by_licence --skip-unrecognised -- "${files[@]}"

# Then the rest: scripts, suppression lists, desktop entries and the
# formatter's settings take # comments; a file with
# no comment syntax at all (a manual page would need .\" comments, which
# reuse 1.1.2 does not write) gets its licence in a FILE.license beside it.
mapfile -t files < <(unlicensed)
hashed=() sidecar=()
for file in "${files[@]+"${files[@]}"}"; do
    if [[ $(head -c 2 "$file") == '#!' || $file == *.supp || $file == *.desktop || $file == .clang-format ]]; then
        hashed+=("$file")
    else
        sidecar+=("$file")
    fi
done
annotate_by_licence --style python -- "${hashed[@]+"${hashed[@]}"}"
annotate_by_licence --force-dot-license -- "${sidecar[@]+"${sidecar[@]}"}"
for file in "${sidecar[@]+"${sidecar[@]}"}"; do
    echo "note: $file cannot carry a header; its licence is in $file.license"
done
close_up_after_shebang "${annotated[@]}"

reuse lint
