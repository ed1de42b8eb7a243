#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The reviewers a distribution runs over what we ship, each made strict:
#
#   tools/check-package.sh desktop [FILE]   desktop-file-validate: no error,
#                                           warning or hint
#   tools/check-package.sh metainfo [FILE]  appstreamcli validate --pedantic
#                                           --no-net: no error, warning or
#                                           info; pedantic notes are shown
#   tools/check-package.sh lintian DEB...   lintian: no error or warning
#                                           (the package's overrides say
#                                           why each remaining note stays)
#   tools/check-package.sh licence          reuse lint: every file has its
#                                           copyright and licence
#
# FILE defaults to the file in assets/icons. Exits 77 (skipped) when the
# tool is not installed; tools/setup.sh installs them all.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
id=io.github.sorvex.Sorvex

need() {
    command -v "$1" >/dev/null || { echo "skipped: $1 is not installed (Debian package $2)"; exit 77; }
}

case "${1:-}" in
desktop)
    need desktop-file-validate desktop-file-utils
    file=${2:-$root/assets/icons/$id.desktop}
    # It exits 0 after hints, and even after some warnings: any word it says
    # is a finding.
    report=$(desktop-file-validate "$file" 2>&1) || { echo "$report"; exit 1; }
    [ -z "$report" ] || { echo "$report"; exit 1; }
    echo "$file: valid, no hints"
    ;;
metainfo)
    need appstreamcli appstream
    file=${2:-$root/assets/icons/$id.metainfo.xml}
    status=0
    report=$(appstreamcli validate --pedantic --no-net --explain "$file" 2>&1) || status=$?
    echo "$report"
    [ "$status" -eq 0 ] || exit 1
    # Pedantic notes (P:) are shown and allowed; infos are not.
    ! grep -q '^[EWI]: ' <<<"$report" || exit 1
    ;;
lintian)
    need lintian lintian
    shift
    [ $# -gt 0 ] || { echo "usage: $0 lintian PACKAGE.deb..." >&2; exit 2; }
    # Lintian refuses to run as root unless told; CI runs as root.
    as_root=()
    [ "$(id -u)" -ne 0 ] || as_root=(--allow-root)
    lintian "${as_root[@]}" --fail-on error,warning --display-info --pedantic --show-overrides "$@"
    ;;
licence)
    need reuse reuse
    cd "$root"
    reuse lint
    ;;
*)
    echo "usage: $0 desktop|metainfo [FILE] | lintian PACKAGE.deb... | licence" >&2
    exit 2
    ;;
esac
