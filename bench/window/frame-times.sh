#!/bin/sh
# frame-times.sh: frame time and heap allocations of the real game window in steady play of every
# mini-game with 10, 100 and 1,000 creatures, drawn by Mesa's llvmpipe under Xvfb and through
# SDL's offscreen driver (no X server), at each window size asked for.
# Usage: [DRIVERS="xvfb offscreen"] [LP_NUM_THREADS=2] bench/window/frame-times.sh [path/to/window_frames] [frames] [WxH ...]
#   defaults: build/bench/bench/window/window_frames (`cmake --preset bench` and build the
#   window_frames target), 600 frames, 540x960 (the default window) and 1080x1920.
# LP_NUM_THREADS=2 gives llvmpipe the two rasteriser threads of a 2-core phone-class machine.
# Prints one table: median and 95th-percentile milliseconds of work per frame (step + draw +
# swap), operator new calls per frame, how many measured frames allocated at all, whether a
# level ended while measuring, and where the frame goes (see WindowFrameBench.cpp): step, draw
# calls issued and waiting for the pixels (medians), draw calls, a bare clear + swap and the frame
# as a multiple of it, and the ends of the clear, world and UI passes when each is waited for.
set -eu
probe=${1:-build/bench/bench/window/window_frames}
frames=${2:-600}
[ $# -gt 2 ] && shift 2 || set -- 540x960 1080x1920
games="Termite_game Bug_game Mosquito_game FliesGame"

if [ ! -x "$probe" ]; then
  echo "frame-times.sh: no $probe; build it: cmake --preset bench && cmake --build --preset bench --target window_frames" >&2
  exit 2
fi

rows() {  # driver, then the command that starts a program under it
  driver=$1
  shift
  for size in $sizes; do
    for game in $games; do
      for count in 10 100 1000; do
        line=$("$@" "$probe" "$game" "$count" "$frames" "$size") || line="$game	$count	failed"
        printf '%s\t%s\t%s\n' "$driver" "$size" "$line"
      done
    done
  done
}

sizes="$*"
export SDL_AUDIODRIVER=dummy
printf 'driver\tsize\tgame\tcreatures\tshapes\tmedian_ms\tp95_ms\tallocs/frame\tallocating\tlevel_ended\tstep_ms\tsubmit_ms\twait_ms\tdraws\tclear_swap_ms\tx_clear_swap\tclear_end\tworld_end\tui_end\n'
for driver in ${DRIVERS:-xvfb offscreen}; do
  case $driver in
    xvfb) rows xvfb xvfb-run -a -s "-screen 0 1200x2500x24" ;;
    offscreen) rows offscreen env -u DISPLAY SDL_VIDEODRIVER=offscreen ;;
    *) echo "frame-times.sh: unknown driver $driver (xvfb, offscreen)" >&2; exit 2 ;;
  esac
done
