#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CHANGELOG.md and the AppStream metainfo list the same releases with the
# same dates, newest first, and the newest is the version being built.
#
#   release_versions.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1
version=$2

from_changelog=$(sed -n 's/^## \[\([0-9][^]]*\)\] - \([0-9-]*\).*/\1 \2/p' "$source/CHANGELOG.md")
from_metainfo=$(grep -o '<release [^>]*>' "$source/assets/icons/io.github.sorvex.Sorvex.metainfo.xml" |
    sed -n 's/.*version="\([^"]*\)".*date="\([^"]*\)".*/\1 \2/p')
if [ "$from_changelog" != "$from_metainfo" ]; then
    echo "FAIL: the releases differ" >&2
    diff <(echo "$from_changelog") <(echo "$from_metainfo") | sed 's/^</CHANGELOG.md:/; s/^>/metainfo:/' >&2
    exit 1
fi
newest=$(head -1 <<<"$from_changelog" | cut -d' ' -f1)
[ "$newest" = "$version" ] || { echo "FAIL: the newest release is $newest, the program is $version" >&2; exit 1; }
echo "releases, newest first: $(paste -sd, - <<<"$from_changelog")"
