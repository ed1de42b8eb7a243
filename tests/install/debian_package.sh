#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package from the build folder and checks its name, its
# section, that it holds the programs, their data and the files Debian asks
# for (copyright, changelog, compressed manual pages), that the programs are
# stripped and hardened, and, where lintian is installed, that lintian finds
# no error or warning.
#
#   debian_package.sh BUILD_DIR VERSION [BUILD_TYPE]
#
# Fortified functions are looked for only in an optimised build (Release,
# RelWithDebInfo, MinSizeRel), the only kind they are built into.
set -euo pipefail
build=$1
version=$2
build_type=${3:-Release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
arch=$(dpkg --print-architecture)
package="$work/sorvex_${version}_${arch}.deb"
[ -f "$package" ] || { echo "FAIL: no $package" >&2; ls "$work" >&2; exit 1; }
contents=$(dpkg-deb -c "$package" | awk '{print $6}')
for file in ./usr/bin/sorvex ./usr/bin/sorvex-judge ./usr/share/sorvex/r1.bmp ./usr/share/sorvex/sorvex.txt \
    ./usr/share/man/man1/sorvex.1.gz ./usr/share/man/man1/sorvex-judge.1.gz \
    ./usr/share/applications/io.github.sorvex.Sorvex.desktop \
    ./usr/share/doc/sorvex/copyright ./usr/share/doc/sorvex/changelog.gz ./usr/share/lintian/overrides/sorvex; do
    grep -qx -- "$file" <<<"$contents" || { echo "FAIL: $file not in the package" >&2; exit 1; }
done
section=$(dpkg-deb -f "$package" Section)
[ "$section" = education ] || { echo "FAIL: Section: $section" >&2; exit 1; }

dpkg-deb -x "$package" "$work/root"
changelog=$(zcat "$work/root/usr/share/doc/sorvex/changelog.gz")
[ "$(head -1 <<<"$changelog")" = "sorvex ($version) unstable; urgency=medium" ] ||
    { echo "FAIL: changelog starts: $(head -1 <<<"$changelog")" >&2; exit 1; }
# Read whole before grep looks: grep -q would stop early and the writer's
# broken pipe fail the pipeline.
for program in sorvex sorvex-judge; do
    binary="$work/root/usr/bin/$program"
    sections=$(readelf -S -W "$binary")
    dynamic=$(readelf -d "$binary")
    segments=$(readelf -l -W "$binary")
    ! grep -Eq ' \.(symtab|debug_info) ' <<<"$sections" || { echo "FAIL: $program is not stripped" >&2; exit 1; }
    grep -q 'FLAGS_1.*NOW.*PIE' <<<"$dynamic" || { echo "FAIL: $program is not PIE bound at start" >&2; exit 1; }
    grep -q GNU_RELRO <<<"$segments" || { echo "FAIL: $program has no read-only relocations" >&2; exit 1; }
done
if [[ $build_type =~ ^(Release|RelWithDebInfo|MinSizeRel)$ ]]; then
    symbols=$(readelf --dyn-syms -W "$work/root/usr/bin/sorvex")
    grep -q '__[a-z]*_chk' <<<"$symbols" || { echo "FAIL: sorvex calls no fortified function" >&2; exit 1; }
fi
depends=$(dpkg-deb -f "$package" Depends)
for dependency in fonts-ipafont-gothic libqt6sql6-sqlite libqt6widgets6; do
    grep -q "$dependency" <<<"$depends" || { echo "FAIL: Depends lacks $dependency: $depends" >&2; exit 1; }
done
echo "$(basename "$package"): Depends: $depends"

if command -v lintian >/dev/null; then
    "$(dirname "${BASH_SOURCE[0]}")/../../tools/check-package.sh" lintian "$package"
else
    echo "lintian is not installed: the package was not reviewed by it"
fi
