#!/bin/sh
# frame-times.sh: frame time of the real game window with 10, 100 and 1,000 termites, drawn by
# Mesa's software renderer under Xvfb and through SDL's offscreen driver (no X server).
# Usage: bench/window/frame-times.sh [path/to/nibblewick] [frames] [WxH]
# Prints one line per run: driver, creatures, milliseconds of work per frame (update + draw +
# swap, without the pacing sleep), as the game itself logs it when it stops.
set -eu
game=${1:-build/release/src/app/nibblewick}
frames=${2:-600}
size=${3:-1080x1920}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {  # driver launcher... ; creatures in $count
  data="$work/data-$1-$count"
  "$game" prefs set Termite_game_number_value float "$count" --data-dir "$data" >/dev/null
  shift
  "$@" env SDL_AUDIODRIVER=dummy "$game" --seed 1 --frames "$frames" --window-size "$size" --data-dir "$data" \
    2>&1 | sed -n 's/.* frames drawn, \([0-9.]*\) ms of work per frame.*/\1/p'
}

printf 'driver\tcreatures\tms/frame\n'
for count in 10 100 1000; do
  printf 'xvfb\t%s\t%s\n' "$count" "$(run xvfb xvfb-run -a -s "-screen 0 1200x2500x24")"
  printf 'offscreen\t%s\t%s\n' "$count" "$(run offscreen env -u DISPLAY SDL_VIDEODRIVER=offscreen)"
done
