#!/bin/sh
# SPDX-FileCopyrightText: 2026 Sorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Opens and closes the study window and the quiz while auto mode is toggled,
# on a private Xvfb server with no window manager, and writes the program's
# resident memory every 10 seconds, and what it is made of at the start
# and the end (OUTPUT.composition):
#
#   tools/memory/soak.sh [BUILD-DIR] [MINUTES] [OUTPUT]
#
# Windows are closed as a window manager's close box closes them (a
# WM_DELETE_WINDOW message, sent by wmclose.c). The program runs with a
# home folder of its own, so the learner's record is not touched. Needs
# Xvfb, xdotool and a C compiler with the X11 headers (libx11-dev).
# SOAK_WRAPPER runs the program under a tool, e.g. "heaptrack -o FILE"
# (then the memory figures are the tool's).
set -eu

build=$(cd "${1:-build}" && pwd)
minutes=${2:-30}
output=${3:-memory-soak.tsv}
work=$(mktemp -d)
sampler=
trap 'kill $sampler $sorvex $server 2>/dev/null || true; rm -rf "$work"' EXIT

cc -O2 -o "$work/wmclose" "$(dirname "$0")/wmclose.c" -lX11

Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1000x24 3>"$work/display" >/dev/null 2>&1 &
server=$!
while [ ! -s "$work/display" ]; do sleep 0.2; done
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkdir -p "$work/home/config" "$work/home/data" "$work/home/cache"
(cd "$build/run" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_CACHE_HOME="$work/home/cache" exec ${SOAK_WRAPPER:-} "$build/app/sorvex") &
sorvex=$!

rss() { awk '/^VmRSS/ { print $2 }' "/proc/$sorvex/status"; }
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
# The window's frame position, from xdotool's "Position: X,Y" line.
origin() { xdotool getwindowgeometry "$1" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }'; }

# The first top-level window of that size, waited for (a program under a
# tool such as heaptrack takes its time).
window_of_size() {
    for _ in $(seq 120); do
        for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
            if [ "$(xdotool getwindowgeometry "$w" | awk '/Geometry/ { print $2 }')" = "$1" ]; then
                echo "$w"
                return
            fi
        done
        sleep 0.5
    done
    echo "soak: no window of $1 px" >&2
    exit 1
}

# The disclaimer's OK has the focus.
disclaimer=$(window_of_size 423x230) && [ -n "$disclaimer" ] || exit 1
xdotool windowfocus "$disclaimer" key Return
main=$(window_of_size 671x425) && [ -n "$main" ] || exit 1
set -- $(origin "$main")
mainx=$1 mainy=$2

# What the resident memory is made of: the totals by kind, and the
# mappings that hold most of it (the heap, each library, each font file,
# the X server's shared memory for the windows' pictures).
composition() {
    echo "== $1"
    grep -E '^(Rss|Anonymous|Shmem|Pss_File|Shared_Clean|Private_Dirty):' "/proc/$sorvex/smaps_rollup"
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "[anon]" : $6 }
         /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) print rss[n], n }' "/proc/$sorvex/smaps" | sort -rn | head -n 15
}
composition "after the main window opened" >"$output.composition"

start=$(date +%s)
end=$((start + minutes * 60))
opens=0 toggles=0 auto=off
echo 0 0 >"$work/counts"
printf 'seconds\trss_kb\topens\tauto_toggles\n' >"$output"
while kill -0 $sorvex 2>/dev/null; do
    printf '%s\t%s\t%s\t%s\n' $(($(date +%s) - start)) "$(rss)" $(cat "$work/counts") >>"$output"
    sleep 10
done &
sampler=$!
close() {
    window=$(visible "$1")
    [ -n "$window" ] && "$work/wmclose" "$window"
    sleep 0.5
}
open() {
    xdotool windowfocus "$main"
    sleep 0.3
    xdotool key "$1"
    sleep 2
    opens=$((opens + 1))
}
while [ "$(date +%s)" -lt "$end" ]; do
    open F2
    close 'リーチ目の研究'
    open F3
    close 'リーチ目クイズ'
    # Auto_start at (456, 328) and Auto_stop at (456, 360) in the main window.
    if [ $auto = off ]; then y=338 auto=on; else y=370 auto=off; fi
    xdotool mousemove $((mainx + 470)) $((mainy + y)) click 1
    toggles=$((toggles + 1))
    echo $opens $toggles >"$work/counts"
done
composition "after $minutes minutes" >>"$output.composition"
kill $sampler
