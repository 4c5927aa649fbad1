#!/bin/sh
# What one frame of a scene costs in a sanitizer build, where the game's bot tests play it:
# the game run headless (nothing drawn, the cameras' draw lists built) for 2 frames and for
# 2 + N frames of 0.05 s (the bots' frame length); the difference divided by N, the fastest
# of three runs of each. Google Benchmark does not build in the sanitizer tree.
# usage: bench/sanitizer-frame.sh [build dir (build/asan-ubsan)] [scene (Level01)] [N (600)]
set -eu
build=${1:-build/asan-ubsan}
scene=${2:-Level01}
frames=${3:-600}
game="$build/app/velmora-strike"
[ -x "$game" ] || { echo "no game at $game" >&2; exit 2; }
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# The fastest of three runs of $1 frames, in seconds.
run() {
  best=""
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$game" --headless --mute --scene "$scene" --frames "$1" --fixed-dt 0.05 --data-dir "$data" >/dev/null 2>&1
    end=$(date +%s.%N)
    best=$(echo "$start $end ${best:-1e9}" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}')
  done
  echo "$best"
}

short=$(run 2)
long=$(run $((frames + 2)))
echo "$short $long $frames" |
  awk -v scene="$scene" '{printf "%s: load and 2 frames %.2f s, %d more frames %.2f s: %.1f ms a frame\n", scene, $1, $3, $2 - $1, 1000 * ($2 - $1) / $3}'
